/*
 * Answers calendar questions and builds `ptime` values, testing ranges before Boost sees the
 * numbers, because its date constructor throws for a bad one. `tageImMonat` joins the month table
 * with the leap-year rule and decides which days exist, both for the numeric checks and for the
 * text check `isDatumGueltig`. The functions share no state, and the current year is fetched anew
 * on each call that needs it.
 */
#include "rules/checks/dates/Kalender.h"

#include <array>
#include <optional>
#include <string_view>

#include "rules/core/support/DeutscheZeit.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

bool isMonatGueltig(int monat) {
    return monat >= 1 && monat <= 12;
}

}  // namespace

int isSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0 ? 1 : 0;
}

int tageImMonat(int monat, int jahr) {
    constexpr std::array TAGE{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table access: month 0 or 13 would index outside `TAGE`.
    if (!isMonatGueltig(monat)) return 31;
    return TAGE[monat - 1] + (monat == boost::gregorian::Feb ? isSchaltjahr(jahr) : 0);
}

bool isTagGueltig(std::uint16_t tag, std::int16_t monat, std::uint16_t jahr) {
    return tag >= 1 && tag <= tageImMonat(monat, jahr);
}

date letzterTagDesMonats(const date& datum) {
    return datum.end_of_month();
}

ptime erzeugeDatum(unsigned short tag, unsigned short monat, unsigned short jahr) {
    using boost::gregorian::greg_year;
    // The month is tested as well as the day, since `isTagGueltig` alone would accept day 31 of
    // month 13.
    const bool gueltig = jahr >= greg_year::min() && jahr <= greg_year::max() && isMonatGueltig(monat) &&
                         isTagGueltig(tag, static_cast<std::int16_t>(monat), jahr);
    return gueltig ? ptime(date(jahr, monat, tag)) : ptime();
}

ptime erzeugeUhrzeit(unsigned stunde, unsigned minute, unsigned sekunde) {
    // `time_duration` would carry excess units over instead of refusing them, so 25 hours would
    // end up as 01:00 on the next day.
    if (stunde >= 24 || minute >= 60 || sekunde >= 60) return {};
    return {date(STANDARD_JAHR, 1, 1), boost::posix_time::time_duration(stunde, minute, sekunde)};
}

ptime kombiniereDatumUhrzeit(const ptime& datum, const ptime& uhrzeit) {
    if (datum.is_special() || uhrzeit.is_special()) return {};
    return datum - datum.time_of_day() + uhrzeit.time_of_day();
}

unsigned getAktuellesJahr() {
    return getAktuellesDatum().year();
}

int ergaenzeJahrhundert(unsigned zweistelligesJahr) {
    const unsigned heute = getAktuellesJahr();
    // If the current year is 2024, 24 gives 2024, but 25 gives 1925 because 2025 lies ahead.
    const unsigned jahr = heute / 100 * 100 + zweistelligesJahr;
    return static_cast<int>(jahr > heute ? jahr - 100 : jahr);
}

bool isDatumGueltig(const std::string& wert, const std::string& muster) {
    if (wert.size() != muster.size()) return false;

    bool lesbar = true;
    const auto lies = [&](std::string_view token) -> std::optional<int> {
        const std::size_t pos = muster.find(token);
        if (pos == std::string::npos) return std::nullopt;
        const std::string ziffern = wert.substr(pos, token.size());
        lesbar = lesbar && istZiffernfolge(ziffern);
        return static_cast<int>(toLong(ziffern));
    };
    const auto tag = lies("dd");
    const auto monat = lies("MM");
    auto jahr = lies("yyyy");
    // "yy" is also found inside "yyyy", so it is sought only when the long form is absent.
    const auto kurzesJahr = jahr ? std::nullopt : lies("yy");
    if (!lesbar || !(tag || monat || jahr || kurzesJahr)) return false;

    if (monat && !isMonatGueltig(*monat)) return false;
    if (!tag) return true;
    if (kurzesJahr) jahr = ergaenzeJahrhundert(static_cast<unsigned>(*kurzesJahr));
    // Without a year 1970 is used, which is no leap year, so 29.02 fails for dd.MM.
    return monat && *tag >= 1 && *tag <= tageImMonat(*monat, jahr.value_or(STANDARD_JAHR));
}

}  // namespace olvernrules_48_0
