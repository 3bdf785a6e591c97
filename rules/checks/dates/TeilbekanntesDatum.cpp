/*
 * Keeps a date text and its pattern in step while parts are read, replaced or added, so that a
 * partly known date can be checked, ordered and parsed. `findeTeil` locates a part in the text by
 * way of the pattern, and reading and writing both go through it. A part counts as open when its
 * text equals its `standardwert`. Completion runs in a fixed order: align the final separator, add
 * the year, then month and day, then parse, since each step relies on the text and pattern left by
 * the one before.
 */
#include "rules/checks/dates/TeilbekanntesDatum.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/dates/DatumsMuster.h"
#include "rules/checks/dates/Kalender.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;
namespace fehler = runtimeformalerror;

constexpr const DatumsBestandteil& TAG = DatumsBestandteil::TAG;
constexpr const DatumsBestandteil& MONAT = DatumsBestandteil::MONAT;
constexpr const DatumsBestandteil& JAHR = DatumsBestandteil::JAHR;
constexpr const DatumsBestandteil& STUNDE = DatumsBestandteil::STUNDE;

constexpr const char* ERSTER = "01";
/// A leap year, so that every day and month exists in it.
constexpr const char* ERSATZJAHR = "2000";
/// Where dates with an open year sort; a leap year as well.
constexpr std::uint16_t SPAETESTES_JAHR = 4000;

struct Ausschnitt {
    std::size_t anfang;
    std::size_t laenge;
};

/// Where the part stands in the text; nothing when the text is too short.
std::optional<Ausschnitt> findeTeil(const std::string& text, const std::string& format, const DatumsBestandteil& teil) {
    const std::string trenner = ermittleTrenner(format);
    // Without separators, positions in the pattern are positions in the text: in ddMMyyyy the
    // month starts at 2 and has length 2.
    if (trenner.empty()) {
        const std::size_t erstes = format.find(teil.buchstabe);
        const std::size_t letztes = format.rfind(teil.buchstabe);
        if (letztes >= text.size()) return std::nullopt;
        return Ausschnitt{erstes, letztes - erstes + 1};
    }
    std::size_t anfang = 0;
    // Counting separators lets parts vary in length: in 1.5.2021 with d.M.yyyy one separator
    // precedes the month, which starts at 2 and has length 1.
    for (std::size_t davor = TeilbekanntesDatum::getTeilIndex(format, trenner, teil); davor > 0; --davor) {
        anfang = text.find(trenner, anfang);
        if (anfang == std::string::npos) return std::nullopt;
        anfang += trenner.size();
    }
    return Ausschnitt{anfang, std::min(text.find(trenner, anfang), text.size()) - anfang};
}

// The text must already hold a day that exists, because the whole date is parsed to find the end
// of its month.
std::string letzterTag(const std::string& text, const std::string& format) {
    return std::to_string(letzterTagDesMonats(parseDatum(text, format).date()).day());
}

ptime parseOderKeinDatum(const TeilbekanntesDatum& td) {
    try {
        return parseDatum(td.getText(), td.getFormat());
    } catch (const std::out_of_range&) {
        return {};
    }
}

/// The zeros in a date. A single "0" (`...Null`) is a malformed way to leave a part open.
struct Nullen {
    explicit Nullen(const TeilbekanntesDatum& td)
        : tagOffen(td.isUnbekannt(TAG)),
          tagNull(td.getWert(TAG) == "0"),
          monatOffen(td.isUnbekannt(MONAT)),
          monatNull(td.getWert(MONAT) == "0"),
          jahrOffen(td.isJahrUnbekannt()) {}

    // An open day is admitted, so `tagOffen` is not consulted. The order of the tests decides
    // which error is reported when several apply.
    int pruefeTagOptional() const {
        if (tagNull) return fehler::datumTagNull;
        if (monatNull) return fehler::datumMonatNull;
        if (monatOffen) return fehler::datumMonatOffen;
        return jahrOffen ? fehler::datumJahrOffen : 0;
    }

    // An open month is admitted only together with an open day: 00.00.2021 gives 0, but 15.00.2021
    // gives `datumTagOhneMonat`.
    int pruefeMonatOptional() const {
        if (tagNull) return monatOffen ? fehler::datumTagNullMonatOffen : fehler::datumTagNull;
        if (monatNull) return tagOffen ? fehler::datumMonatNullTagOffen : fehler::datumTagMitMonatNull;
        if (monatOffen && !tagOffen) return fehler::datumTagOhneMonat;
        return jahrOffen ? fehler::datumJahrOffen : 0;
    }

    int pruefeJahrOptional() const {
        const bool ohneMonat = monatOffen || monatNull;
        // An open year requires that month and day are zeros too: 00.00.0000 passes this test,
        // 00.05.0000 does not.
        if (jahrOffen && !(ohneMonat && (tagOffen || tagNull))) return fehler::datumTeileOhneJahr;
        if (tagNull) return ohneMonat ? fehler::datumTagNullMonatOffen : fehler::datumTagNull;
        if (monatNull && !tagOffen) return fehler::datumTagMitMonatNull;
        if (monatNull) return jahrOffen ? fehler::datumMonatNullJahrOffen : fehler::datumMonatNullTagOffen;
        return monatOffen && !tagOffen ? fehler::datumTagOhneMonat : 0;
    }

    bool tagOffen;
    bool tagNull;
    bool monatOffen;
    bool monatNull;
    bool jahrOffen;
};

}  // namespace

std::size_t TeilbekanntesDatum::getTeilIndex(const std::string& format, std::string_view trenner,
                                             const DatumsBestandteil& teil) {
    const std::size_t pos = format.find(teil.buchstabe);
    if (pos == std::string::npos || trenner == std::string_view(&teil.buchstabe, 1)) {
        throw std::runtime_error("Illegales TeilbekanntesDatum " + format + ", " + teil.buchstabe);
    }
    std::size_t index = 0;
    // An empty separator would be found at the same place again and again, and the loop below
    // would not end.
    if (trenner.empty()) return index;
    // For yyyy in dd.MM.yyyy the hits at 2 and 5 lie before position 6, so the index is 2. Once no
    // hit is left, `npos` is greater than `pos` and ends the loop.
    for (std::size_t treffer = format.find(trenner); treffer < pos;
         treffer = format.find(trenner, treffer + trenner.size())) {
        ++index;
    }
    return index;
}

std::string TeilbekanntesDatum::getWert(const DatumsBestandteil& teil) const {
    if (!teil.kommtVorIn(format_)) return {};
    const auto stelle = findeTeil(text_, format_, teil);
    return stelle ? text_.substr(stelle->anfang, stelle->laenge) : std::string();
}

// If the pattern has separators but lacks the part, `getTeilIndex` throws. `ersetzeWennUnbekannt`
// avoids this, as such a part reads as "" and not as zeros.
bool TeilbekanntesDatum::setzeWert(const DatumsBestandteil& teil, std::string_view wert) {
    auto stelle = findeTeil(text_, format_, teil);
    if (!stelle) return false;
    // Without separators, the parts behind must keep their positions.
    if (ermittleTrenner(format_).empty()) stelle->laenge = wert.size();
    if (stelle->anfang + stelle->laenge > text_.size()) return false;

    if (text_.compare(stelle->anfang, stelle->laenge, wert) == 0) return false;
    text_.replace(stelle->anfang, stelle->laenge, wert);
    return true;
}

bool TeilbekanntesDatum::ersetzeWennUnbekannt(const DatumsBestandteil& teil, std::string_view wert) {
    return isUnbekannt(teil) && setzeWert(teil, wert);
}

void TeilbekanntesDatum::ersetzeUnbekannte(std::vector<DatumsBestandteil>& ersetzt) {
    for (const DatumsBestandteil& teil : {TAG, MONAT, JAHR}) {
        // Only parts that really changed are recorded, so `stelleUnbekannteWiederHer` puts zeros
        // back there and leaves known parts alone.
        if (ersetzeWennUnbekannt(teil, teil == JAHR ? ERSATZJAHR : ERSTER)) ersetzt.push_back(teil);
    }
}

void TeilbekanntesDatum::stelleUnbekannteWiederHer(const std::vector<DatumsBestandteil>& ersetzt) {
    for (const DatumsBestandteil& teil : ersetzt) setzeWert(teil, teil.standardwert);
}

int TeilbekanntesDatum::pruefeTeilbekanntheit(Teilbekanntheit art) const {
    switch (art) {
        case Teilbekanntheit::Bekannt:
            return 0;
        case Teilbekanntheit::TagOptional:
            return Nullen(*this).pruefeTagOptional();
        case Teilbekanntheit::MonatOptional:
            return Nullen(*this).pruefeMonatOptional();
        case Teilbekanntheit::JahrOptional:
            return Nullen(*this).pruefeJahrOptional();
    }
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(art)));
}

ptime TeilbekanntesDatum::getVergleichsZeitpunkt() const {
    if (STUNDE.kommtVorIn(format_)) return parseDatum(text_, format_);

    DatumsWerte werte = zerlegeDatum(text_, format_);
    int offeneTeile = 0;
    const auto bestimme = [&](const DatumsBestandteil& teil, int spaetestens, int standard) {
        // The default remains only where the pattern has the part but the text did not fit, which
        // leaves `werte` empty. The reference lets the late value below reach `werte`, from which
        // the instant is built.
        std::uint16_t& wert = werte.try_emplace(teil.buchstabe, standard).first->second;
        if (!teil.kommtVorIn(format_) || isUnbekannt(teil)) {
            wert = static_cast<std::uint16_t>(spaetestens);
            ++offeneTeile;
        }
        return wert;
    };
    // Year and month come first because the latest day depends on them: 00.02.2021 gets day 28,
    // and 00.00.2021 becomes 31.12.2021.
    const int jahr = bestimme(JAHR, SPAETESTES_JAHR, STANDARD_JAHR);
    const int monat = bestimme(MONAT, boost::gregorian::Dec, boost::gregorian::Jan);
    bestimme(TAG, tageImMonat(monat, jahr), 1);

    const ptime tag(erzeugeZeitpunkt(werte).date());
    // A fully known day stays at 00:00 and so sorts before a partial date that falls on the same
    // day.
    if (offeneTeile == 0) return tag;
    // 23:59:59.997 for one open part, up to .999 for three.
    return tag + boost::posix_time::hours(24) - boost::posix_time::milliseconds(4 - offeneTeile);
}

void TeilbekanntesDatum::ergaenzeJahr(unsigned jahr) {
    if (JAHR.kommtVorIn(format_) || STUNDE.kommtVorIn(format_)) return;
    const std::string trenner = ermittleTrenner(format_);
    // 05.03 with dd.MM becomes 05.03.2021 with dd.MM.yyyy. Only the pattern's end is tested, so
    // both must already agree on a final separator. An empty separator counts as present, and
    // nothing is added.
    if (!format_.ends_with(trenner)) {
        format_ += trenner;
        text_ += trenner;
    }
    format_ += JAHR_MUSTER;
    text_ += std::to_string(jahr);
}

void TeilbekanntesDatum::ergaenzeFehlendeTeile(const DatumsGrenze& grenze) {
    if (STUNDE.kommtVorIn(format_)) return;
    const std::string trenner = ermittleTrenner(format_);
    // The month goes in before the day, because the last day is found by parsing a text that
    // contains the month.
    if (!MONAT.kommtVorIn(format_)) {
        format_ = "MM" + trenner + format_;
        text_ = getGrenzMonat(grenze) + trenner + text_;
    }
    if (!TAG.kommtVorIn(format_)) {
        format_ = "dd" + trenner + format_;
        const std::string rest = trenner + text_;
        // `format_` has its day by now, so the text to parse needs one as well: for `Ende`,
        // 02.2021 is parsed as 01.02.2021 and becomes 28.02.2021.
        text_ = (grenze == DatumsGrenze::Anfang ? ERSTER : letzterTag(ERSTER + rest, format_)) + rest;
    }
}

void TeilbekanntesDatum::ergaenze(const DatumsGrenze& grenze) {
    ersetzeWennUnbekannt(MONAT, getGrenzMonat(grenze));
    // Day 01 makes the text parseable until the month's end is known: 00.02.2020 turns into
    // 01.02.2020 and then 29.02.2020. A known day is kept.
    if (ersetzeWennUnbekannt(TAG, ERSTER) && grenze == DatumsGrenze::Ende) setzeWert(TAG, letzterTag(text_, format_));
}

void TeilbekanntesDatum::gleicheSchlusstrennerAn() {
    const std::string trenner = ermittleTrenner(format_);
    if (trenner.find_first_of("Hms") != std::string::npos) return;  // a pattern such as "HH" has no separator
    const bool textEndetSo = text_.ends_with(trenner);
    // 05.03. with dd.MM extends the pattern, while 05.03 with dd.MM. extends the text. An empty
    // separator ends both, so nothing changes.
    if (textEndetSo != format_.ends_with(trenner)) (textEndetSo ? format_ : text_) += trenner;
}

void bereiteGrenzeVor(TeilbekanntesDatum& td, const std::string& format, bool schlusspunkt, unsigned jahr) {
    // Has to precede `ergaenzeJahr`, which would otherwise turn 05.03. with dd.MM into
    // 05.03..2021.
    if (schlusspunkt) td.gleicheSchlusstrennerAn();
    if (hatTagUndMonatOhneJahr(format)) td.ergaenzeJahr(jahr);
}

// `td` keeps the added year afterwards. Open parts must be filled beforehand, since a day 00 does
// not exist and gives `not_a_date_time`.
ptime parseTeilbekanntesDatum(TeilbekanntesDatum& td, unsigned jahr) {
    td.ergaenzeJahr(jahr);
    return parseOderKeinDatum(td);
}

ptime parseDatumBereichGrenze(TeilbekanntesDatum& td, const DatumsGrenze& grenze, unsigned jahr) {
    // The year must be in place before the last day is sought, or a February without one would get
    // 28 days even in a leap year.
    td.ergaenzeJahr(jahr);
    td.ergaenzeFehlendeTeile(grenze);
    return parseOderKeinDatum(td);
}

}  // namespace olvernrules_48_0
