#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/identifiers/RtInternalIdentifier.h"

namespace olvernrules_48_0 {

class IIterationsFilter;
class IterationState;
class SemanticIndexTemplate;

/// The values from `first` to `second`, both included.
using Intervall = std::pair<int, int>;
/// The Usb interval, then one interval per layer.
using EbenenSpezifikation = std::vector<Intervall>;

/// What `INDEX_AUS_ZUSTAND` stands for at that position, given the indices of a state.
/// Throws `std::invalid_argument` when they end before it.
int wertAusZustand(const std::vector<int>& werte, std::size_t position);

/// How a rule names a field: one interval for the Usb number and one per layer, outermost first.
/// Made by `IdentifierTemplateBuilder` and immutable, so that threads may share one.
class IdentifierTemplate {
public:
    /// An unset template, see `isRelativUnbestimmt`.
    IdentifierTemplate() = default;

    const std::string& getPfadName() const { return pfadName_; }
    const Intervall& getUsbIntervall() const { return usbIntervall_; }
    const std::vector<Intervall>& getEbenenIntervalle() const { return ebenenIntervalle_; }
    /// Throws `std::out_of_range` beyond the layers.
    const Intervall& getEbenenIntervall(std::size_t position) const;
    EbenenSpezifikation getEbenenSpezifikation() const;
    /// Null only in an unset template.
    const SemanticIndexTemplate* getSemanticIndexTemplate() const { return semantisch_.get(); }
    const std::string& getSchluesselText() const { return schluesselText_; }
    /// Not owned; normally null.
    const IIterationsFilter* getFilter() const { return filter_; }

    /// Whether the Usb interval or some layer spans several values.
    bool isWiederholbar() const { return wiederholbar_; }
    /// Whether some layer spans several values.
    bool hatWiederholbareEbene() const;
    /// Whether the name is a field's unique name, which makes the last layer count running numbers.
    bool isRelativ() const { return relativArt_ == RelativArt::Relativ; }
    bool isRelativUnbestimmt() const { return relativArt_ == RelativArt::Unbestimmt; }
    /// Whether `INDEX_AUS_ZUSTAND` refers to the state that encloses the one given.
    bool isUmgebend() const { return umgebend_; }

    /// The one instance that the template names in that state.
    /// Throws `std::invalid_argument` when a layer spans several values or the state lacks a value asked for.
    RtInternalIdentifier resolve(const IterationState& zustand) const;

    /// The filter takes no part in the order.
    bool operator<(const IdentifierTemplate& other) const;

private:
    friend class IdentifierTemplateBuilder;

    enum class RelativArt { Unbestimmt, Relativ, Absolut };

    std::string pfadName_;
    Intervall usbIntervall_{0, 0};
    std::vector<Intervall> ebenenIntervalle_;
    std::shared_ptr<const SemanticIndexTemplate> semantisch_;
    std::string schluesselText_;
    bool wiederholbar_ = false;
    const IIterationsFilter* filter_ = nullptr;
    RelativArt relativArt_ = RelativArt::Unbestimmt;
    bool umgebend_ = false;
};

/// The template form of a `SemanticIndexSpec`: nothing, the template of a key field, or a literal key.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    explicit SemanticIndexTemplate(IdentifierTemplate feld) : art_(Art::Feld), feld_(std::move(feld)) {}
    explicit SemanticIndexTemplate(SemanticIndexSpec literal) : art_(Art::Literal), spec_(std::move(literal)) {}

    /// The key field; an unset template when there is none.
    const IdentifierTemplate& getFeld() const { return feld_; }

    /// A key field resolves to an empty spec in an empty state.
    SemanticIndexSpec resolve(const IterationState& zustand) const;

    bool operator<(const SemanticIndexTemplate& other) const;

private:
    enum class Art { Leer, Feld, Literal };

    Art art_ = Art::Leer;
    SemanticIndexSpec spec_;
    IdentifierTemplate feld_;
};

SemanticIndexTemplate erzeugeSemanticIndexTemplate(const std::string& schluessel);
SemanticIndexTemplate erzeugeSemanticIndexTemplate(const IdentifierTemplate& feld);
SemanticIndexTemplate erzeugeSemanticIndexTemplate(const SemanticIndexSpec& spec);

/// The template that names just this instance. The semantic index is not carried over.
IdentifierTemplate toIdentifierTemplate(const RtInternalIdentifier& id);

}  // namespace olvernrules_48_0
