#pragma once

#include <optional>
#include <span>

#include "rules/core/controller/RuntimeController.h"
#include "rules/core/identifiers/IndexWerte.h"
#include "rules/core/iteration/IterationContext.h"

namespace olvernrules_48_0 {

/// How far a walk follows the range of a template.
enum class Grenze {
    /// To its end; rows beyond the data come as instances without value.
    Keine,
    /// To the highest indices in the data.
    Daten,
    /// Likewise, but only on the levels that a partial run leaves open.
    Maske,
    /// Like `Maske`, but the running numbers to their end.
    MaskeOhneLfdNummer,
};

struct Zuschnitt {
    Grenze grenze = Grenze::Keine;
    /// Large ranges skip the index tuples that have no value.
    bool buchfuehrung = false;
    /// A template that is not repeatable is walked as a range too, and so obeys its filter.
    bool immerAlsBereich = false;
};

/// For built-ins to which instances without value mean nothing.
inline constexpr Zuschnitt nurBelegte{.grenze = Grenze::Daten, .buchfuehrung = true};

/// The walk that all built-ins share: template by template, and within a template the last index fastest.
/// A template is looked at only when the walk gets there. Everything handed in must outlive the walk.
///
///     for (Instanzdurchlauf lauf(ctl, state, templates, {Grenze::Daten}); lauf.weiter();) {
///         if (lauf.isVorhanden()) ...
///     }
class Instanzdurchlauf {
public:
    Instanzdurchlauf(const RuntimeController& ctl, const IterationState& state,
                     std::span<const IdentifierTemplate> templates, Zuschnitt zuschnitt = {});
    /// Walks a range that the caller has cut. There is no template then, and so no filter to ask about.
    Instanzdurchlauf(const RuntimeController& ctl, const IterationContext& kontext);
    Instanzdurchlauf(const Instanzdurchlauf&) = delete;
    Instanzdurchlauf& operator=(const Instanzdurchlauf&) = delete;

    /// Moves to the first or next instance; false at the end.
    bool weiter();

    const RtInternalIdentifier& getInstanz() const { return *instanz_; }
    Status getStatus() const { return ctl_.getStatus(*instanz_, false); }
    Status getStatusStreng() const { return ctl_.getStatus(*instanz_, true); }
    /// Strict about an instance without value only.
    Status getStatusStrengWennLeer() const;
    bool isVorhanden() const { return getStatus() == Status::VORHANDEN; }
    std::string getWertText() const { return ctl_.getWertText(*instanz_); }

    /// Whether the instance comes from a range with a filter.
    bool isGefiltert() const { return gefiltert_; }
    /// Whether a template reached so far was cut or has a filter.
    bool isUnvollstaendig() const { return unvollstaendig_; }

private:
    void beginneBereich(const IdentifierTemplate& tpl);
    bool begrenze(IterationContext& kontext) const;

    const RuntimeController& ctl_;
    const IterationState* state_ = nullptr;
    std::span<const IdentifierTemplate> ausstehend_;
    Zuschnitt zuschnitt_;
    std::optional<IterationContext> kontext_;
    std::optional<IterationContext::Iterator> iterator_;
    std::optional<RtInternalIdentifier> instanz_;
    bool gefiltert_ = false;
    bool unvollstaendig_ = false;
};

inline bool hatFilter(const IdentifierTemplate& tpl) {
    return tpl.getFilter() != nullptr;
}

/// Whether the template's Usb interval spans several numbers. That does not depend on the state.
inline bool isUsbIteriert(const IdentifierTemplate& tpl) {
    const auto [von, bis] = tpl.getUsbIntervall();
    return von != INDEX_AUS_ZUSTAND && von < bis;
}

/// What a condition answers when it objects: `FALSE`, unless further input could lift the objection.
constexpr ValidType einwand(bool unsicher) {
    return unsicher ? ValidType::UNKNOWN : ValidType::FALSE;
}

/// Shows the instances with a value to `stoert` until it finds one in conflict with those before. The objection is
/// uncertain when any of them came through a filter.
template <typename Test>
ValidType keinKonflikt(Instanzdurchlauf lauf, Test stoert) {
    bool gefiltert = false;
    while (lauf.weiter()) {
        if (!lauf.isVorhanden()) continue;
        gefiltert |= lauf.isGefiltert();
        if (stoert(lauf.getInstanz())) return einwand(gefiltert);
    }
    return ValidType::TRUE;
}

}  // namespace olvernrules_48_0
