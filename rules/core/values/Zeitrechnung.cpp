/*
 * Shifts points of time and counts the whole units between two of them. Years and months go
 * through `verschiebeMonate`, which works on a running month number, while the smaller units go
 * through `verschiebeSekunden` as fixed numbers of seconds. The differences in years and months
 * call the shifting functions to find out whether the last unit is complete, so counting follows
 * the same month-end rules as adding.
 */
#include "rules/core/values/Zeitrechnung.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace olvernrules_48_0 {
namespace {

using boost::gregorian::date;
using boost::gregorian::greg_year;
using boost::posix_time::ptime;

constexpr std::int64_t MONATE_JE_JAHR = 12;
constexpr std::int64_t SEKUNDEN_JE_MINUTE = 60;
constexpr std::int64_t SEKUNDEN_JE_STUNDE = 60 * SEKUNDEN_JE_MINUTE;
constexpr std::int64_t SEKUNDEN_JE_TAG = 24 * SEKUNDEN_JE_STUNDE;

/// Boost reads the year of a time in 16 bits, so one that lies further from 1970 could pass for an ordinary date.
constexpr std::int64_t MAX_ABSTAND_SEKUNDEN = 60'000 * (366 * SEKUNDEN_JE_TAG);

/// The months since January of the year 0.
std::int64_t monatsnummer(const ptime& t) {
    const auto datum = t.date().year_month_day();
    // March 2024 gives 2024 * 12 + 2 = 24290; dividing by 12 yields the year again, and the
    // remainder 2 is March counted from zero.
    return datum.year * MONATE_JE_JAHR + (datum.month - 1);
}

/// Boost's own month arithmetic lets the year wrap around at 16 bits instead of failing.
ptime verschiebeMonate(const ptime& t, std::int64_t anzahl, bool monatsendeBleibt) {
    if (t.is_special()) return t;
    const std::int64_t ziel = monatsnummer(t) + anzahl;
    const std::int64_t jahr = ziel / MONATE_JE_JAHR;
    // Must precede the casts to `unsigned short`, which would turn a year outside 16 bits into a
    // different one. A negative month number gives a year of zero or less and fails here too.
    if (jahr < greg_year::min() || jahr > greg_year::max()) throw boost::gregorian::bad_year();

    const date erster(static_cast<unsigned short>(jahr), static_cast<unsigned short>(ziel % MONATE_JE_JAHR + 1), 1);
    const date letzter = erster.end_of_month();
    const date von = t.date();
    // 28 February 2023 plus twelve months becomes 29 February 2024, where the line below would
    // give the 28th.
    if (monatsendeBleibt && von == von.end_of_month()) return {letzter, t.time_of_day()};
    // 31 January 2023 plus one month: 1 February plus 30 days is 3 March, which the minimum brings
    // back to 28 February.
    return {std::min(erster + boost::gregorian::days(von.day() - 1), letzter), t.time_of_day()};
}

std::int64_t sekundenZwischen(const ptime& a, const ptime& b) {
    return (b - a).total_seconds();
}

ptime verschiebeSekunden(const ptime& t, std::int64_t anzahl) {
    if (t.is_special()) return t;
    const ptime ursprung(date(1970, 1, 1));
    // Tested on the count of seconds, before Boost builds the new time.
    if (std::abs(sekundenZwischen(ursprung, t) + anzahl) > MAX_ABSTAND_SEKUNDEN) throw boost::gregorian::bad_year();
    return t + boost::posix_time::seconds(anzahl);
}

}  // namespace

ptime addiereZeit(const ptime& t, int anzahl, Zeiteinheit einheit) {
    switch (einheit) {
        case Zeiteinheit::JAHR:
            return addiereJahre(t, anzahl);
        case Zeiteinheit::MONAT:
            return addiereMonate(t, anzahl);
        case Zeiteinheit::TAG:
            return addiereTage(t, anzahl);
        case Zeiteinheit::STUNDE:
            // The constant has 64 bits, so the product of an `int` cannot overflow: 2,147,483,647
            // hours are about 7.7 * 10^12 seconds, which `verschiebeSekunden` then rejects.
            return verschiebeSekunden(t, anzahl * SEKUNDEN_JE_STUNDE);
        case Zeiteinheit::MINUTE:
            return verschiebeSekunden(t, anzahl * SEKUNDEN_JE_MINUTE);
        default:
            return verschiebeSekunden(t, anzahl);
    }
}

ptime addiereJahre(const ptime& t, int anzahl) {
    return verschiebeMonate(t, anzahl * MONATE_JE_JAHR, /*monatsendeBleibt=*/true);
}

ptime addiereMonate(const ptime& t, int anzahl) {
    return verschiebeMonate(t, anzahl, /*monatsendeBleibt=*/false);
}

ptime addiereTage(const ptime& t, int anzahl) {
    return verschiebeSekunden(t, anzahl * SEKUNDEN_JE_TAG);
}

RationalNumber zeitDifferenz(const ptime& a, const ptime& b, Zeiteinheit einheit) {
    switch (einheit) {
        case Zeiteinheit::JAHR:
            return differenzJahre(a, b);
        case Zeiteinheit::MONAT:
            return differenzMonate(a, b);
        case Zeiteinheit::TAG:
            return differenzTage(a, b);
        case Zeiteinheit::STUNDE:
            return differenzStunden(a, b);
        case Zeiteinheit::MINUTE:
            return differenzMinuten(a, b);
        default:
            return differenzSekunden(a, b);
    }
}

RationalNumber differenzJahre(const ptime& a, const ptime& b) {
    // Counting forward and negating makes both directions truncate toward zero.
    if (b < a) return differenzJahre(b, a).negiert();
    const int jahre = b.date().year() - a.date().year();
    // From 15 June 2020 to 14 June 2023 the years differ by 3, but three years added give 15 June,
    // which is past `b`, so the result is 2.
    return addiereJahre(a, jahre) <= b ? jahre : jahre - 1;
}

RationalNumber differenzMonate(const ptime& a, const ptime& b) {
    if (b < a) return differenzMonate(b, a).negiert();
    const auto monate = static_cast<int>(monatsnummer(b) - monatsnummer(a));
    return addiereMonate(a, monate) <= b ? monate : monate - 1;
}

RationalNumber differenzTage(const ptime& a, const ptime& b) {
    // The division is done on integers before the conversion: minus 36 hours is -129600 / 86400 =
    // -1 day.
    return sekundenZwischen(a, b) / SEKUNDEN_JE_TAG;
}

RationalNumber differenzStunden(const ptime& a, const ptime& b) {
    return sekundenZwischen(a, b) / SEKUNDEN_JE_STUNDE;
}

RationalNumber differenzMinuten(const ptime& a, const ptime& b) {
    return sekundenZwischen(a, b) / SEKUNDEN_JE_MINUTE;
}

RationalNumber differenzSekunden(const ptime& a, const ptime& b) {
    return sekundenZwischen(a, b);
}

}  // namespace olvernrules_48_0
