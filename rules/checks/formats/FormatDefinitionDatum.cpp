/*
 * Checks, converts and compares date values by a pattern. A check works on the displayed form: the
 * text is prepared, unknown parts are replaced where the field admits them, and only then is it
 * parsed and tested against the earliest year. Comparison works on the internal pattern instead.
 * The range format builds on the parsing, year test and reporting here and swaps in its own
 * message placeholder.
 */
#include "rules/checks/formats/FormatDefinitionDatum.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/dates/DatumsMuster.h"
#include "rules/checks/dates/TeilbekanntesDatum.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormalerFehler.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/ValidationLogger.h"

namespace olvernrules_48_0 {
namespace {

constexpr int fruehestesJahr = 1900;

/// A pattern as messages spell it: both dd.MM.yyyy and d.M.yyyy read TT.MM.JJJJ.
std::string lesbar(std::string muster) {
    // The order matters. Shrinking "dd" to "d" first lets one and two letters end alike:
    // dd.MM.yyyy goes through d.MM.yyyy, TT.MM.yyyy and TT.M.yyyy to TT.MM.JJJJ. "a" comes last,
    // or the M in "AM/PM" would be doubled as well.
    constexpr std::pair<std::string_view, std::string_view> ersetzungen[] = {
        {"dd", "d"}, {"d", "TT"}, {"MM", "M"}, {"M", "MM"}, {"y", "J"}, {"a", "AM/PM"},
    };
    for (const auto& [alt, neu] : ersetzungen) muster = replaceAll(std::move(muster), alt, neu);
    return muster;
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatInfo& info)
    : muster_(info.muster),
      zusatzPruefung_(info.zusatzPruefung),
      teilbekanntheit_(static_cast<Teilbekanntheit>(info.teilbekanntheit)) {
    // Apostrophes only enclose literal text in the pattern and do not occur in a value: yyyy'T'HH
    // has 9 characters, but its values have 7.
    beschreibe(feldtypname::datum, muster_, muster_.size() - zaehleZeichen(muster_, '\''));
}

void FormatDefinitionDatum::beschreibe(const char* feldtyp, const std::string& format, std::size_t laenge) {
    eigenschaften_.setze(feldkey::feldtyp, feldtyp);
    // Replaces letter by letter, so the pattern keeps its length and d.M.yyyy becomes T.M.JJJJ,
    // unlike in `lesbar`.
    eigenschaften_.setze(feldkey::format, replaceChar(replaceChar(format, 'd', 'T'), 'y', 'J'));
    eigenschaften_.setze(feldkey::minLaenge, static_cast<int>(laenge));
    eigenschaften_.setze(feldkey::maxLaenge, static_cast<int>(laenge));
}

int FormatDefinitionDatum::check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const {
    if (kontext.getLogger()->isDebugEnabled()) kontext.getLogger()->debug("Validiere Datum <###> .");

    const DarstellungsInformation& darstellung = *kontext.getDarstellung();
    // The value arrives as it is displayed, so it is read by the display pattern; `muster_` only
    // serves to look that pattern up.
    const std::string format = darstellung.getDatumDarstellungsFormat(muster_);
    const auto meldeFormatFalsch = [&] {
        return melde(errorkey::datumFormatFalsch, RuntimeFormalErrorEnum::datumFormatFalsch, format, kontext);
    };
    TeilbekanntesDatum datum(kontext.getWert(), format);
    // Has to run before the text is read. From here on the checks take text and pattern from
    // `datum`, not from the context. `meta` is dereferenced for the year and must not be null.
    bereiteGrenzeVor(datum, muster_, darstellung.erlaubtSchlusspunkt(muster_),
                     static_cast<unsigned>(meta->getVZJahr()));

    if (isTeilbekannt()) {
        // The form is tested first, so that the rule about unknown parts meets only texts that fit
        // the pattern.
        if (!passtZumFormat(datum.getText(), datum.getFormat())) return meldeFormatFalsch();
        // Zero means no violation; any other result is itself the number of the catalogue text to
        // report.
        if (const int verstoss = datum.pruefeTeilbekanntheit(teilbekanntheit_)) {
            return meldeFormalenFehler(errorkey::datumFalsch, katalogText(verstoss), kontext);
        }
        // A date with day or month 00 would not parse, so the unknown parts are filled before
        // `liesZeitpunkt`. The list of replaced parts is not needed here.
        std::vector<DatumsBestandteil> ersetzt;
        datum.ersetzeUnbekannte(ersetzt);
    }

    const auto zeitpunkt = liesZeitpunkt(datum);
    if (!zeitpunkt) return meldeFormatFalsch();
    if (istZuFrueh(*zeitpunkt)) {
        return melde(errorkey::datumFalsch, RuntimeFormalErrorEnum::datumVor1900, format, kontext);
    }
    return pruefergebnis::gueltig;
}

int FormatDefinitionDatum::melde(const char* errorKey, int runtimeFormalError, const std::string& darstellungsFormat,
                                 FormatPruefKontext& kontext) const {
    // Only the form is filled in here; the field name follows in `meldeFormalenFehler`. The
    // virtual placeholder lets the range format report through this method too.
    auto text = katalogText(runtimeFormalError, {{getFormatPlatzhalter(), lesbar(darstellungsFormat)}});
    return meldeFormalenFehler(errorKey, std::move(text), kontext);
}

std::optional<boost::posix_time::ptime> FormatDefinitionDatum::liesZeitpunkt(const TeilbekanntesDatum& datum) {
    try {
        return parseDatumGeprueft(datum.getText(), datum.getFormat());
    } catch (const std::runtime_error&) {
        // Only a `std::runtime_error` counts as an unreadable date; other exceptions go on to the
        // caller.
        return std::nullopt;
    }
}

bool FormatDefinitionDatum::istZuFrueh(const boost::posix_time::ptime& zeitpunkt) const {
    // 31.12.1899 is too early and 01.01.1900 is not. Without `zusatzPruefung_` there is no lower
    // limit.
    return zusatzPruefung_ && zeitpunkt.date().year() < fruehestesJahr;
}

std::string FormatDefinitionDatum::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                               bool zurDarstellung, IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) return wert;
    return zurDarstellung ? darstellung->datumZurDarstellung(wert, muster_, isTeilbekannt())
                          : darstellung->datumNachIntern(wert, muster_, isTeilbekannt());
}

int FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const {
    // Both values must be in the internal form, as the display settings are not consulted.
    return ordne(TeilbekanntesDatum(a, muster_).getVergleichsZeitpunkt(),
                 TeilbekanntesDatum(b, muster_).getVergleichsZeitpunkt());
}

const char* FormatDefinitionDatum::getFormatPlatzhalter() const {
    return platzhalter::dateFormat;
}

}  // namespace olvernrules_48_0
