#pragma once

#include <cstddef>
#include <string>

#include "rules/core/identifiers/IdentifierTemplate.h"
#include "rules/core/iteration/EbenenMaske.h"
#include "rules/core/iteration/IterationsBereich.h"

namespace olvernrules_48_0 {

/// The instances that a template names in one state of a rule's iteration. Layer 0 is the Usb number.
/// When the template has a filter, the state must outlive the context.
class IterationContext {
public:
    /// Yields one identifier per tuple. The context must stay where it is meanwhile.
    class Iterator {
    public:
        explicit Iterator(const IterationContext& kontext);
        /// Goes on in `kopie`, a copy of the context that `other` walks.
        Iterator(const Iterator& other, const IterationContext& kopie);

        bool hasNext() const { return tupel_.hasNext(); }
        /// Throws `std::runtime_error` at the end.
        RtInternalIdentifier next();

    private:
        const IterationContext* kontext_;
        IterationsBereich::Iterator tupel_;
    };

    /// All constructors throw `std::invalid_argument` when the state lacks a value that is asked of it.
    IterationContext(const IdentifierTemplate& vorlage, const IterationState& zustand);
    explicit IterationContext(const IdentifierTemplate& vorlage);
    IterationContext(const RtInternalIdentifier& id, const IterationState& zustand);

    Iterator iterator() const& { return Iterator(*this); }
    Iterator iterator() const&& = delete;
    /// Throws `std::runtime_error` when the range is empty.
    RtInternalIdentifier ersterIdentifier() const;

    int anzahl() const { return bereich_.anzahl(); }
    std::size_t getAnzahlEbenen() const { return bereich_.getAnzahlEbenen(); }
    const std::string& getPfadName() const { return pfadName_; }
    bool isRelativ() const { return relativ_; }
    /// Whether the layer exists and spans several values.
    bool isEbeneIteriert(std::size_t ebene) const;
    bool isUsbIteriert() const { return isEbeneIteriert(0); }

    /// Lets a large range skip the tuples that do not occur in the store.
    void nutzeIndexEbenen(FeldWerteSpeicher& speicher);
    /// Fixes a layer to the value, whether that lies in its range or not.
    void setzeEbene(std::size_t ebene, int wert);

    // Each of these lowers ends of layers and answers whether it changed one.

    bool begrenzeEbene(std::size_t ebene, int wert) { return bereich_.begrenzeEnde(ebene, wert); }
    /// To the highest Usb number stored.
    bool begrenzeUsb(const FeldWerteSpeicher& speicher);
    /// To the highest running number stored.
    bool begrenzeLetzteEbene(const FeldWerteSpeicher& speicher);
    /// Every open layer from `ersteEbene` on to the highest index stored there, and the last layer of a relative
    /// template, if open, to the highest running number.
    bool begrenzeEbenen(const FeldWerteSpeicher& speicher, const EbenenMaske& maske, std::size_t ersteEbene);

    /// Whether the identifier lies outside the range on some layer; markers and wildcards never do.
    bool liegtAusserhalb(const RtInternalIdentifier& id) const;
    /// Whether an aggregate over these instances would be incomplete in a partial run.
    bool isTeilweiseRelevant(const FeldWerteSpeicher& speicher, bool mitUmgebenden) const;

private:
    bool isUnvollstaendig(const FeldWerteSpeicher& speicher, bool mitUmgebenden) const;
    bool fixiertIterierteEbene(const RtInternalIdentifier& id) const;

    std::string pfadName_;
    IterationsBereich bereich_;
    bool relativ_;
    SemanticIndexTemplate semantisch_;
    std::string schluesselText_;
    IterationState zustand_;
    bool umgebend_;
};

}  // namespace olvernrules_48_0
