// Built-ins that read one value as text, number or date.

#include <stdexcept>
#include <utility>
#include <vector>

#include "rules/checks/dates/DatumBereich.h"
#include "rules/checks/dates/DatumsGrenze.h"
#include "rules/checks/dates/DatumsMuster.h"
#include "rules/checks/dates/TeilbekanntesDatum.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormatDefinitionDatumBereich.h"
#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/controller/RuntimeController.h"
#include "rules/core/meta/IMetaDataValidierung.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;

OZUString alsText(const std::string& wert) {
    // An empty string is the only sign of a missing value; any other text, even a blank, counts as
    // present.
    return wert.empty() ? OZUString::LEER : OZUString(wert, false, false);
}

OZUDate alsDatum(const ptime& zeitpunkt) {
    return {zeitpunkt, false, false};
}

/// The date of a text that is absent or cannot be evaluated.
OZUDate ohneZeitpunkt(const OZUString& text) {
    return {ptime(), text.isLeer(), text.isUndefiniert()};
}

unsigned getVZJahr(const IMetaDataValidierung& meta) {
    return static_cast<unsigned>(meta.getVZJahr());
}

/// The parser alone would read a text that does not fit its pattern as 1 January 1970.
bool passt(const TeilbekanntesDatum& datum) {
    return passtZumFormat(datum.getText(), datum.getFormat());
}

OZUDate parseImJahr(TeilbekanntesDatum datum, unsigned jahr) {
    // The pattern check has to come first; a text that fails it becomes a date without value
    // instead of a wrong one.
    return passt(datum) ? alsDatum(parseTeilbekanntesDatum(datum, jahr)) : OZUDate::KEIN_WERT;
}

OZUDate parseAlsGrenze(TeilbekanntesDatum datum, const DatumsGrenze& grenze) {
    // Checked on the text as entered, before `ergaenze` fills in its unknown parts.
    if (!passt(datum)) return OZUDate::KEIN_WERT;
    try {
        datum.ergaenze(grenze);
        return alsDatum(parseDatum(datum.getText(), datum.getFormat()));
    } catch (const std::out_of_range&) {
        return OZUDate::KEIN_WERT;  // the calendar has no such day
    }
}

}  // namespace

OZUString RuntimeController::getString(const RtInternalIdentifier& id) const {
    // Keeps two cases apart: a field that is not applicable gives undefined, an applicable one
    // without content gives empty. The readers of numbers and dates below build on this.
    return isAnwendbar(id, false) ? alsText(speicher_->getWert(id)) : OZUString::UNDEFINIERT;
}

OZUString RuntimeController::getString(const IterationState& state, const IdentifierTemplate& tpl) const {
    return getString(makeIdentifier(state, tpl));
}

OZUString RuntimeController::getString(const IdentifierTemplate& tpl, const IterationState& state) const {
    return getString(state, tpl);
}

std::string RuntimeController::getWertText(const RtInternalIdentifier& id) const {
    // Returns a bare string, so a field that is not applicable cannot be told from an empty one.
    return isAnwendbar(id, false) ? speicher_->getWert(id) : std::string();
}

OZURationalNumber RuntimeController::getZahl(const RtInternalIdentifier& id) const {
    // The text goes in with its flags, so the number can tell an undefined field from an empty
    // one; the format belongs to the field's path name.
    return {getString(id), meta_->getFormatDefinition(id.getPfadName())};
}

OZURationalNumber RuntimeController::getZahl(const IterationState& state, const IdentifierTemplate& tpl) const {
    return getZahl(makeIdentifier(state, tpl));
}

OZURationalNumber RuntimeController::getZahlOderLeer(const RtInternalIdentifier& id) const {
    // Skips the applicability check that `getZahl` makes through `getString`. Callers that care
    // must ask `isAnwendbar` first, as `summeDerProdukte` does.
    return {alsText(speicher_->getWert(id)), meta_->getFormatDefinition(id.getPfadName())};
}

OZUDate RuntimeController::getDatum(const RtInternalIdentifier& id) const {
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta_->getFormatDefinition(id.getPfadName()));
    // Decided before the text is read, so a field without a date format gives no value even when
    // it is not applicable.
    if (format == nullptr) return OZUDate::KEIN_WERT;
    const OZUString text = getString(id);
    if (!text.hatWert()) return ohneZeitpunkt(text);

    TeilbekanntesDatum datum(text.getText(), format->getDatumFormat());
    // There is text, but no point in time can be derived from it, so the result is undefined and
    // not empty.
    if (datum.isJahrUnbekannt()) return OZUDate::UNDEFINIERT;
    // Only formats that allow partly known dates are filled up, and then to the start of the
    // possible period.
    if (format->isTeilbekannt()) datum.ergaenze(DatumsGrenze::Anfang);
    return parseImJahr(std::move(datum), getVZJahr(*meta_));
}

OZUDate RuntimeController::getDatum(const IterationState& state, const IdentifierTemplate& tpl) const {
    return getDatum(makeIdentifier(state, tpl));
}

// Uses the caller's pattern instead of the field's format, so the field need not be defined as a
// date. `anfang` chooses whether unknown parts are filled to the start or to the end.
OZUDate RuntimeController::getDatum(const RtInternalIdentifier& id, bool anfang, const std::string& format) const {
    const OZUString text = getString(id);
    if (!text.hatWert()) return ohneZeitpunkt(text);

    TeilbekanntesDatum datum(text.getText(), format);
    if (datum.isJahrUnbekannt()) return OZUDate::UNDEFINIERT;
    return parseAlsGrenze(std::move(datum), DatumsGrenze::fromBool(anfang));
}

OZUDate RuntimeController::getDatumVon(const RtInternalIdentifier& id) const {
    return getBereichsgrenze(id, DatumsGrenze::Anfang);
}

OZUDate RuntimeController::getDatumBis(const RtInternalIdentifier& id) const {
    return getBereichsgrenze(id, DatumsGrenze::Ende);
}

OZUDate RuntimeController::getBereichsgrenze(const RtInternalIdentifier& id, const DatumsGrenze& grenze) const {
    const OZUString text = getString(id);
    // Comes before the format check, so here, unlike in `getDatum`, a field that is not applicable
    // gives undefined whatever its format.
    if (!text.hatWert()) return ohneZeitpunkt(text);
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(meta_->getFormatDefinition(id.getPfadName()));
    if (format == nullptr) return OZUDate::KEIN_WERT;

    const DarstellungsInformation darstellung(meta_->getDezimalTrenner(), modus_->darstellungsEinstellungen,
                                              meta_->getVZJahr());
    const std::string& muster = format->getDatumFormat();
    const unsigned jahr = getVZJahr(*meta_);
    std::vector<TeilbekanntesDatum> grenzen;
    // Fills `grenzen` with the limits of the range, still as partly known dates.
    parseDatumBereich(text.getText(), format->getTrenner(), muster, darstellung.erlaubtSchlusspunkt(muster), jahr,
                      format->getGrenzModus(), grenzen);
    // The value of `grenze` doubles as the index into `grenzen`; `at` throws if the parser
    // delivered no such limit.
    return alsDatum(parseDatumBereichGrenze(grenzen.at(static_cast<std::size_t>(grenze.getWert())), grenze, jahr));
}

OZUDate RuntimeController::datumAusText(const std::string& text, const std::string& format) const {
    // Empty text is settled here and never reaches the parser. Unlike for a field, the result is
    // `KEIN_WERT` and not a date flagged as empty.
    return text.empty() ? OZUDate::KEIN_WERT : parseImJahr({text, format}, getVZJahr(*meta_));
}

OZUDate RuntimeController::getHeute() const {
    // Derived from the same `referenzDatum_` as `getJetzt`, cut to midnight, and not from the
    // system clock, so both refer to the same day.
    return alsDatum(ptime(referenzDatum_.date()));
}

OZUDate RuntimeController::getJetzt() const {
    return alsDatum(referenzDatum_);
}

OZUDate RuntimeController::getDatenartDatum() const {
    // Requires that the meta data have a Bezugszeitpunkt, as the result is dereferenced at once.
    return alsDatum(*meta_->getBezugszeitpunkt());
}

}  // namespace olvernrules_48_0
