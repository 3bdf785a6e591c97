// Built-ins that fold all instances of some field references into one value.

#include <algorithm>

#include "rules/core/builtins/DateCombiner.h"
#include "rules/core/builtins/Instanzdurchlauf.h"
#include "rules/core/builtins/NumberCombiner.h"
#include "rules/core/meta/IMetaDataValidierung.h"

namespace olvernrules_48_0 {
namespace {

/// Whether an aggregate depends on every instance, or just on the first with a value.
enum class Bedarf { Vollstaendig, ErsterWert };

// What the combiner takes decides how an instance is read.
template <typename Out>
OZUDate liesWert(const RuntimeController& ctl, const RtInternalIdentifier& id, const Combiner<OZUDate, Out>&) {
    // Deduction looks through base classes, so every combiner derived from `Combiner<OZUDate,
    // ...>` lands here, whatever its result type. Counting different dates therefore reads with
    // `getDatum`, although it yields a number.
    return ctl.getDatum(id);
}
template <typename Out>
OZURationalNumber liesWert(const RuntimeController& ctl, const RtInternalIdentifier& id,
                           const Combiner<OZURationalNumber, Out>&) {
    return ctl.getZahl(id);
}
template <typename Out>
OZUString liesWert(const RuntimeController& ctl, const RtInternalIdentifier& id, const Combiner<OZUString, Out>&) {
    return ctl.getString(id);
}

/// Feeds the instances of one range to the combiner; false when the run cannot see them all.
template <typename Kombinierer>
bool falte(const RuntimeController& ctl, IterationContext kontext, Kombinierer& kombinierer, Bedarf bedarf) {
    // Taken before the range is cut, because it is compared below with the number of instances
    // really read. `kontext` is a copy, so the cuts do not reach the caller.
    const int erwartet = kontext.anzahl();
    const IFormatDefinition* const format = ctl.getMeta().getFormatDefinition(kontext.getPfadName());

    bool geschnitten = kontext.begrenzeUsb(ctl.getSpeicher());
    // Cutting the Usb range is tolerable only if all its Usb numbers are relevant to this run;
    // otherwise the aggregate is given up as undefined.
    if (geschnitten && !ctl.isAlleUsbRelevant(kontext.getPfadName())) return false;
    // `|=` does not short-circuit, so the range is narrowed even when the Usb cut has already set
    // the flag.
    geschnitten |= ctl.begrenzeBereich(kontext, true);
    // An aggregate that needs only its first value skips these checks, so a partly relevant range
    // does not make it undefined.
    if (bedarf == Bedarf::Vollstaendig) {
        ctl.nutzeBuchfuehrung(kontext);
        if (ctl.isTeilweiseRelevant(kontext)) return false;
    }

    int gelesen = 0;
    for (Instanzdurchlauf lauf(ctl, kontext); lauf.weiter(); ++gelesen) {
        // One instance that is not applicable ends the whole aggregate, even when values have
        // already been added.
        if (!ctl.isAnwendbar(lauf.getInstanz(), false)) return false;
        kombinierer.add(liesWert(ctl, lauf.getInstanz(), kombinierer), format, true);
    }
    // The instances cut away lie beyond the highest indices recorded, behind the recorded ones of their level. They
    // are marked after the walk, so that a first value found before them is not taken for uncertain.
    if (geschnitten || (bedarf == Bedarf::Vollstaendig && gelesen < erwartet)) kombinierer.markiereUndefiniert(format);
    return true;
}

// Folds all templates into a single combiner, in their order, so "first" means the first instance
// of the earliest template that has a value.
template <typename Kombinierer>
auto aggregiere(const RuntimeController& ctl, const IterationState& state, const Templates& templates,
                Bedarf bedarf = Bedarf::Vollstaendig) {
    // Created anew for each call, because a combiner keeps its state and cannot be reset.
    Kombinierer kombinierer;
    for (const auto& tpl : templates) {
        // What earlier templates have added is dropped here: one range that cannot be seen in full
        // makes the whole result undefined.
        if (!falte(ctl, IterationContext(tpl, state), kombinierer, bedarf)) return kombinierer.getUndefiniert();
    }
    return kombinierer.getErgebnis(std::ranges::any_of(templates, hatFilter));
}

// Folds values that are already at hand. They belong to no field, so there is no format, and a 0
// counts as a value. An empty list yields the combiner's initial result.
template <typename Kombinierer, typename Liste>
auto aggregiereListe(const Liste& werte) {
    Kombinierer kombinierer;
    for (const auto& wert : werte) kombinierer.add(wert, nullptr, false);
    return kombinierer.getErgebnis(false);
}

}  // namespace

OZURationalNumber RuntimeController::anzahlVerschiedeneDaten(const IterationState& state,
                                                             const Templates& templates) const {
    // Without a filter, two equal dates and one instance without value give 1, flagged as possibly
    // greater: the set holds one date, and the third instance only sets the mark.
    return aggregiere<NumberOfDifferentValuesCombiner<OZUDate>>(*this, state, templates);
}

OZURationalNumber RuntimeController::anzahlVerschiedeneZahlen(const IterationState& state,
                                                              const Templates& templates) const {
    return aggregiere<NumberOfDifferentValuesCombiner<OZURationalNumber>>(*this, state, templates);
}

OZURationalNumber RuntimeController::anzahlVerschiedeneTexte(const IterationState& state,
                                                             const Templates& templates) const {
    return aggregiere<NumberOfDifferentValuesCombiner<OZUString>>(*this, state, templates);
}

OZUDate RuntimeController::erstesDatum(const IterationState& state, const Templates& templates) const {
    // Instances cut off behind the data matter only if no time point was found; then the combiner
    // turns the mark into `leer`.
    return aggregiere<FirstValueCombinerDate>(*this, state, templates, Bedarf::ErsterWert);
}

OZURationalNumber RuntimeController::ersteZahl(const IterationState& state, const Templates& templates) const {
    return aggregiere<NumberCombiner::FirstValueCombinerNumber>(*this, state, templates, Bedarf::ErsterWert);
}

OZUString RuntimeController::ersterText(const IterationState& state, const Templates& templates) const {
    return aggregiere<FirstValueCombinerString>(*this, state, templates, Bedarf::ErsterWert);
}

OZUDate RuntimeController::maxDatum(const IterationState& state, const Templates& templates) const {
    // Unlike the first date, a single mark for a missing instance makes this result `leer`, since
    // that instance could hold a later date.
    return aggregiere<DateCombiner::MaxValueCombiner>(*this, state, templates);
}

OZUDate RuntimeController::minDatum(const IterationState& state, const Templates& templates) const {
    return aggregiere<DateCombiner::MinValueCombiner>(*this, state, templates);
}

OZURationalNumber RuntimeController::maxZahl(const IterationState& state, const Templates& templates) const {
    return aggregiere<NumberCombiner::MaxWertCombiner>(*this, state, templates);
}

OZURationalNumber RuntimeController::minZahl(const IterationState& state, const Templates& templates) const {
    return aggregiere<NumberCombiner::MinWertCombiner>(*this, state, templates);
}

OZURationalNumber RuntimeController::summe(const IterationState& state, const Templates& templates) const {
    return aggregiere<NumberCombiner::SummeCombiner>(*this, state, templates);
}

// Adds up products of paired instances. Two ranges of 3 and 2 instances give the pairs (1,1) and
// (2,2); a single range of 5 gives (1,2) and (3,4).
OZURationalNumber RuntimeController::summeDerProdukte(const IterationState& state, const Templates& templates) const {
    bool unbestimmt = std::ranges::any_of(templates, hatFilter);
    std::vector<IterationContext> kontexte;
    kontexte.reserve(templates.size());
    // The contexts are narrowed in place inside the vector, before the iterators below are taken
    // from them. Any cut makes the sum uncertain, just as a filter does.
    for (const auto& tpl : templates) unbestimmt |= begrenzeBereich(kontexte.emplace_back(tpl, state), true);

    // `at(0)` throws when there are no templates, so at least one is required.
    IterationContext::Iterator links = kontexte.at(0).iterator();
    IterationContext::Iterator letzte = kontexte.back().iterator();
    // With one template, `rechts` is the same iterator as `links`, so each round consumes two
    // instances. With more than two, only the first and the last are read.
    IterationContext::Iterator& rechts = kontexte.size() == 1 ? links : letzte;

    NumberCombiner::SummeCombiner produkte;
    while (links.hasNext() && rechts.hasNext()) {
        const RtInternalIdentifier a = links.next();
        // A single range pairs its instances in turn; an unpaired last one is left out, like the surplus instances
        // of the longer of two ranges.
        if (!rechts.hasNext()) break;
        const RtInternalIdentifier b = rechts.next();
        // Checked before reading, because `getZahlOderLeer` does not ask whether a field is
        // applicable.
        if (!isAnwendbar(a, false) || !isAnwendbar(b, false)) return produkte.getUndefiniert();
        // A product belongs to no field, so it has no format, and a product of 0 is added as a
        // value.
        produkte.add(getZahlOderLeer(a) * getZahlOderLeer(b), nullptr, false);
    }
    return produkte.getErgebnis(unbestimmt);
}

OZURationalNumber RuntimeController::maxZahlAusListe(const std::set<OZURationalNumber>& zahlen) {
    return aggregiereListe<NumberCombiner::MaxWertCombiner>(zahlen);
}

OZURationalNumber RuntimeController::minZahlAusListe(const std::set<OZURationalNumber>& zahlen) {
    return aggregiereListe<NumberCombiner::MinWertCombiner>(zahlen);
}

OZUDate RuntimeController::maxDatumAusListe(const std::vector<OZUDate>& daten) {
    return aggregiereListe<DateCombiner::MaxValueCombiner>(daten);
}

OZUDate RuntimeController::minDatumAusListe(const std::vector<OZUDate>& daten) {
    return aggregiereListe<DateCombiner::MinValueCombiner>(daten);
}

}  // namespace olvernrules_48_0
