/*
 * Turns a field template and an iteration state into the identifier of one instance, and gives
 * templates an order. Position 0 of the state's indices holds the Usb number and position i + 1
 * layer i, the layout that `getEbenenSpezifikation` also uses. Resolving can recurse: a semantic
 * key that is itself a field is resolved as a template against the same state.
 */
#include "rules/core/identifiers/IdentifierTemplate.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "rules/core/identifiers/IdentifierTemplateBuilder.h"
#include "rules/core/identifiers/IndexVektor.h"
#include "rules/core/iteration/IterationState.h"

namespace olvernrules_48_0 {

namespace {

int loeseAuf(int start, std::size_t position, const IterationState& zustand) {
    // A key iteration takes no number from the state: the row stays marked as semantic, and
    // `resolve` supplies the key.
    if (start == INDEX_SCHLUESSELITERATION) return INDEX_SEMANTISCH;
    return start == INDEX_AUS_ZUSTAND ? wertAusZustand(zustand.getIndizes(), position) : start;
}

/// A missing one comes first.
bool kleiner(const SemanticIndexTemplate* a, const SemanticIndexTemplate* b) {
    // Two missing ones are equivalent, as the order must be strict.
    return b != nullptr && (a == nullptr || *a < *b);
}

}  // namespace

int wertAusZustand(const std::vector<int>& werte, std::size_t position) {
    if (position >= werte.size()) {
        throw std::invalid_argument(
            "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    return werte[position];
}

const Intervall& IdentifierTemplate::getEbenenIntervall(std::size_t position) const {
    if (position >= ebenenIntervalle_.size()) throw std::out_of_range("invalid vector subscript");
    return ebenenIntervalle_[position];
}

EbenenSpezifikation IdentifierTemplate::getEbenenSpezifikation() const {
    // Every slot starts as the Usb interval and the copy overwrites all but the first: Usb (1,1)
    // with layers (1,3) and (2,2) gives (1,1), (1,3), (2,2).
    EbenenSpezifikation ebenen(1 + ebenenIntervalle_.size(), usbIntervall_);
    std::ranges::copy(ebenenIntervalle_, ebenen.begin() + 1);
    return ebenen;
}

bool IdentifierTemplate::hatWiederholbareEbene() const {
    return std::ranges::any_of(ebenenIntervalle_, [](const Intervall& ebene) { return ebene.first != ebene.second; });
}

RtInternalIdentifier IdentifierTemplate::resolve(const IterationState& zustand) const {
    if (hatWiederholbareEbene()) {
        throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
    }
    // Layers, Usb number and key must all read this state, not `zustand`, or they would mix two
    // nesting levels.
    const IterationState& quelle = zustand.waehle(umgebend_);
    std::vector<int> indizes(ebenenIntervalle_.size());
    // With state indices {2, 5}, an `INDEX_AUS_ZUSTAND` in layer 0 becomes 5 and one in the Usb
    // interval becomes 2.
    for (std::size_t i = 0; i < indizes.size(); ++i) indizes[i] = loeseAuf(ebenenIntervalle_[i].first, i + 1, quelle);
    const int usb = loeseAuf(usbIntervall_.first, 0, quelle);

    SemanticIndexSpec spec = semantisch_ ? semantisch_->resolve(quelle) : SemanticIndexSpec();
    // A semantic row without a key of its own takes the state's name as key. This has to look at
    // `indizes` before they are moved out below.
    if (spec.isLeer() && indexOf(indizes, INDEX_SEMANTISCH) >= 0) spec = SemanticIndexSpec(quelle.getName());
    return {pfadName_, std::move(indizes), usb, schluesselText_, std::move(spec)};
}

bool IdentifierTemplate::operator<(const IdentifierTemplate& other) const {
    const auto ordnung = std::tie(pfadName_, usbIntervall_, ebenenIntervalle_) <=>
                         std::tie(other.pfadName_, other.usbIntervall_, other.ebenenIntervalle_);
    if (ordnung != 0) return ordnung < 0;
    // Asked in both directions, so that the last tie-break runs only for equivalent keys.
    if (kleiner(semantisch_.get(), other.semantisch_.get())) return true;
    if (kleiner(other.semantisch_.get(), semantisch_.get())) return false;
    return std::tie(schluesselText_, relativArt_, umgebend_) <
           std::tie(other.schluesselText_, other.relativArt_, other.umgebend_);
}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& zustand) const {
    // In an empty state a key field falls through to `spec_`, which is empty for this kind;
    // resolving it could throw for want of indices.
    if (art_ == Art::Feld && !zustand.isLeer()) return SemanticIndexSpec(feld_.resolve(zustand));
    return spec_;
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
    if (art_ != other.art_) return art_ < other.art_;
    return art_ == Art::Feld ? feld_ < other.feld_ : spec_ < other.spec_;
}

SemanticIndexTemplate erzeugeSemanticIndexTemplate(const std::string& schluessel) {
    return SemanticIndexTemplate(SemanticIndexSpec(schluessel));
}

SemanticIndexTemplate erzeugeSemanticIndexTemplate(const IdentifierTemplate& feld) {
    return SemanticIndexTemplate(feld);
}

SemanticIndexTemplate erzeugeSemanticIndexTemplate(const SemanticIndexSpec& spec) {
    // The referenced field loses any semantic index of its own here.
    if (spec.isReferenz()) return SemanticIndexTemplate(toIdentifierTemplate(*spec.getReferenz()));
    return spec.isLiteral() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

IdentifierTemplate toIdentifierTemplate(const RtInternalIdentifier& id) {
    IdentifierTemplateBuilder builder;
    builder.setSchluesselText(id.getSchluesselText())
        .setRelativ(!isAbsolut(id))
        .setName(id.getPfadName())
        .setUsb(id.getUsb());
    for (const int index : id.getIndizes()) builder.addIndex(index);
    return builder.build();
}

}  // namespace olvernrules_48_0
