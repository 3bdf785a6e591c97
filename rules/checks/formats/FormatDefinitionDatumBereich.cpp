/*
 * Checks, converts and compares date ranges written as two dates with a separator between them. A
 * check goes from the coarse to the fine: separator present, both sides filled, both dates
 * readable, order of the bounds, earliest year; the first failure is reported and ends it.
 * Parsing, the year test and reporting come from the single date format, while splitting the range
 * is left to the range functions.
 */
#include "rules/checks/formats/FormatDefinitionDatumBereich.h"

#include <vector>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/dates/DatumBereich.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

// Callers take `front()` and `back()` without testing, so the result must hold at least one
// element.
std::vector<std::string> teile(const std::string& bereich, const std::string& trenner) {
    std::vector<std::string> grenzen;
    teileDatumBereich(bereich, trenner, grenzen);
    return grenzen;
}

}  // namespace

// The base gets no `teilbekanntheit`, so it keeps the default of `DatumFormatInfo`; `check` has no
// step that replaces unknown parts.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormatInfo& info)
    : FormatDefinitionDatum(DatumFormatInfo{.muster = info.muster, .zusatzPruefung = info.zusatzPruefung}),
      trenner_(info.trenner),
      grenzModus_(info.grenzModus) {
    const std::string format = info.muster + trenner_ + info.muster;
    // The base constructor has described a single date; this describes the whole range. dd.MM.yyyy
    // with the separator "-" gives a length of 10 + 1 + 10 = 21.
    beschreibe(feldtypname::datumBereich, format, format.size());
}

int FormatDefinitionDatumBereich::check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const {
    using Id = RuntimeFormalErrorEnum;
    const std::string& wert = kontext.getWert();
    const DarstellungsInformation& darstellung = *kontext.getDarstellung();
    const std::string format = darstellung.getDatumDarstellungsFormat(getDatumFormat());
    // Pattern and separator are both those of the display, since the value is checked as
    // displayed. Messages name the same form, for example TT.MM.JJJJ-TT.MM.JJJJ.
    const std::string trenner = darstellung.getBereichTrenner(trenner_);
    const auto fehler = [&](const char* errorKey, Id id) {
        return melde(errorKey, id, format + trenner + format, kontext);
    };

    // A missing separator has its own error key but shares its text with an unreadable range.
    if (!contains(wert, trenner)) return fehler(errorkey::datumBereichTrennerFehlt, Id::datumBereichFormatFalsch);
    // Catches a range with an open side, such as "01.01.2020-", before its bounds are parsed.
    if (const auto texte = teile(wert, trenner); texte.front().empty() || texte.back().empty()) {
        return fehler(errorkey::datumBereichFormatFalsch, Id::datumBereichFormatFalsch);
    }

    std::vector<TeilbekanntesDatum> grenzen;
    parseDatumBereich(wert, trenner, format, darstellung.erlaubtSchlusspunkt(getDatumFormat()),
                      static_cast<unsigned>(meta->getVZJahr()), getGrenzModus(), grenzen);
    // Both bounds are read before either is judged, because the comparison below dereferences
    // both.
    const auto anfang = liesZeitpunkt(grenzen.front());
    const auto ende = liesZeitpunkt(grenzen.back());
    if (!anfang || !ende) return fehler(errorkey::datumBereichFormatFalsch, Id::datumBereichFormatFalsch);
    // Equal bounds pass, so a range may cover a single day.
    if (*ende < *anfang) return fehler(errorkey::datumBereichNichtGueltig, Id::datumBereichNichtGueltig);
    // Testing the start is enough: the end is known by now not to be earlier, so it cannot lie
    // before 1900 if the start does not.
    if (istZuFrueh(*anfang)) return fehler(errorkey::datumBereichDatumFalsch, Id::datumBereichDatumFalsch);
    return pruefergebnis::gueltig;
}

std::string FormatDefinitionDatumBereich::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation* darstellung, bool zurDarstellung,
                                                      IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) return wert;
    return zurDarstellung ? darstellung->datumBereichZurDarstellung(wert, getDatumFormat(), trenner_, getGrenzModus())
                          : darstellung->datumBereichNachIntern(wert, getDatumFormat(), trenner_, getGrenzModus());
}

int FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const {
    // The explicit base class name is needed: an unqualified call would come back to this method
    // without end. Values are split at the internal separator, so they must be in the internal
    // form.
    return FormatDefinitionDatum::vergleiche(teile(a, trenner_).front(), teile(b, trenner_).front());
}

const char* FormatDefinitionDatumBereich::getFormatPlatzhalter() const {
    return platzhalter::timeIntervalFormat;
}

}  // namespace olvernrules_48_0
