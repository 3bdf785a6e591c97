// Built-ins that shift, compare, split and assemble dates.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "rules/checks/dates/Kalender.h"
#include "rules/core/controller/RuntimeController.h"
#include "rules/core/values/Zeiteinheit.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;

/// A number for the calendar. One that its parameters cannot hold must not wrap round to a valid one.
unsigned short alsTeil(std::int64_t zahl) {
    // A plain cast would turn 65537 into 1, a valid day. Here it becomes 65535, which is no valid
    // day, month or hour, so the calendar functions can tell that it is impossible.
    constexpr unsigned short unmoeglich = std::numeric_limits<unsigned short>::max();
    return zahl < 0 || zahl > unmoeglich ? unmoeglich : static_cast<unsigned short>(zahl);
}

unsigned short alsTeil(const OZURationalNumber& zahl) {
    return alsTeil(zahl.ganzzahl());
}

OZUDate ergebnisDatum(const ptime& zeitpunkt, std::initializer_list<OZURationalNumber> teile) {
    // Undefined outranks empty: one undefined part discards the time point, while an empty part
    // keeps it and only sets `leer`.
    if (std::ranges::any_of(teile, &OZURationalNumber::isUndefiniert)) return OZUDate::UNDEFINIERT;
    return {zeitpunkt, std::ranges::any_of(teile, &OZURationalNumber::isLeer), false};
}

}  // namespace

OZUDate RuntimeController::plusJahre(const OZUDate& datum, const OZURationalNumber& zahl) {
    // The wrappers for shifting only choose the unit. The calculation and the flags of the result
    // are up to the `OZUDate` constructor that takes a date, a number and a unit.
    return {datum, zahl, Zeiteinheit::JAHR};
}

OZUDate RuntimeController::plusMonate(const OZUDate& datum, const OZURationalNumber& zahl) {
    return {datum, zahl, Zeiteinheit::MONAT};
}

OZUDate RuntimeController::plusTage(const OZUDate& datum, const OZURationalNumber& zahl) {
    return {datum, zahl, Zeiteinheit::TAG};
}

OZUDate RuntimeController::plusStunden(const OZUDate& datum, const OZURationalNumber& zahl) {
    return {datum, zahl, Zeiteinheit::STUNDE};
}

OZUDate RuntimeController::plusMinuten(const OZUDate& datum, const OZURationalNumber& zahl) {
    return {datum, zahl, Zeiteinheit::MINUTE};
}

OZUDate RuntimeController::plusSekunden(const OZUDate& datum, const OZURationalNumber& zahl) {
    return {datum, zahl, Zeiteinheit::SEKUNDE};
}

OZURationalNumber RuntimeController::differenzInJahren(const OZUDate& a, const OZUDate& b) {
    // The order of `a` and `b` is passed on as it is, so the constructor of the number settles the
    // sign for all units alike.
    return {a, b, Zeiteinheit::JAHR};
}

OZURationalNumber RuntimeController::differenzInMonaten(const OZUDate& a, const OZUDate& b) {
    return {a, b, Zeiteinheit::MONAT};
}

OZURationalNumber RuntimeController::differenzInTagen(const OZUDate& a, const OZUDate& b) {
    return {a, b, Zeiteinheit::TAG};
}

OZURationalNumber RuntimeController::differenzInStunden(const OZUDate& a, const OZUDate& b) {
    return {a, b, Zeiteinheit::STUNDE};
}

OZURationalNumber RuntimeController::differenzInMinuten(const OZUDate& a, const OZUDate& b) {
    return {a, b, Zeiteinheit::MINUTE};
}

OZURationalNumber RuntimeController::differenzInSekunden(const OZUDate& a, const OZUDate& b) {
    return {a, b, Zeiteinheit::SEKUNDE};
}

OZURationalNumber RuntimeController::getJahr(const OZUDate& datum) {
    // The constructor taking a date and a unit picks out the one part; it also decides what a date
    // without time point yields.
    return {datum, Zeiteinheit::JAHR};
}

OZURationalNumber RuntimeController::getMonat(const OZUDate& datum) {
    return {datum, Zeiteinheit::MONAT};
}

OZURationalNumber RuntimeController::getTag(const OZUDate& datum) {
    return {datum, Zeiteinheit::TAG};
}

OZURationalNumber RuntimeController::getStunde(const OZUDate& datum) {
    return {datum, Zeiteinheit::STUNDE};
}

OZURationalNumber RuntimeController::getMinute(const OZUDate& datum) {
    return {datum, Zeiteinheit::MINUTE};
}

OZURationalNumber RuntimeController::getSekunde(const OZUDate& datum) {
    return {datum, Zeiteinheit::SEKUNDE};
}

OZURationalNumber RuntimeController::getQuartal(const OZUDate& datum) {
    const OZURationalNumber monat = getMonat(datum);
    // The month 0 of a date without time point gives the quarter 0.
    const std::int64_t quartal = (monat.ganzzahl() + 2) / 3;
    // Integer division maps the months 1 to 3 to 1, 4 to 6 to 2, and 12 to 14 / 3 = 4. The flags
    // of the month are carried over, so an uncertain month gives an uncertain quarter.
    return {quartal, monat.isUndefiniert(), monat.getKannGroesserSein(), monat.getKannKleinerSein(), false};
}

OZUDate RuntimeController::nurDatum(const OZUDate& datum) {
    // A date without value is returned with its flags unchanged, as there is no calendar day to
    // take from it.
    if (!datum.hatWert()) return datum;
    // A `ptime` built from a date alone lies at midnight.
    return {ptime(datum.getZeitpunkt().date()), datum.isLeer(), datum.isUndefiniert()};
}

OZUDate RuntimeController::nurUhrzeit(const OZUDate& datum) {
    if (!datum.hatWert()) return datum;
    const auto zeit = datum.getZeitpunkt().time_of_day();
    // Only whole hours, minutes and seconds are handed on, so fractions of a second are lost.
    return {erzeugeUhrzeit(alsTeil(zeit.hours()), alsTeil(zeit.minutes()), alsTeil(zeit.seconds())), datum.isLeer(),
            datum.isUndefiniert()};
}

OZUDate RuntimeController::datumMitUhrzeit(const OZUDate& datum, const OZUDate& uhrzeit) {
    // Either half can make the result undefined. An empty half only makes it `leer`, and both time
    // points are still combined.
    if (datum.isUndefiniert() || uhrzeit.isUndefiniert()) return OZUDate::UNDEFINIERT;
    return {kombiniereDatumUhrzeit(datum.getZeitpunkt(), uhrzeit.getZeitpunkt()), datum.isLeer() || uhrzeit.isLeer(),
            false};
}

// Builds the year from century and year: 20 and 24 give 20 * 100 + 24 = 2024. If a part is
// missing, the time point stays unset and the flags tell why.
OZUDate RuntimeController::datumAusTeilen(const OZURationalNumber& tag, const OZURationalNumber& monat,
                                          const OZURationalNumber& jahrhundert, const OZURationalNumber& jahr) {
    ptime zeitpunkt;
    // The year 00 of a century is a year, so only its flags tell that it is missing.
    if (tag.ganzzahl() != 0 && monat.ganzzahl() != 0 && jahrhundert.ganzzahl() != 0 && !jahr.isLeer()) {
        const RationalNumber ganzesJahr = RationalNumber(jahrhundert.ganzzahl()) * 100 + jahr.ganzzahl();
        // The year is calculated as a `RationalNumber` so that an unusable result can be
        // recognised here, before it is narrowed for the calendar.
        if (!ganzesJahr.isUngueltig()) {
            zeitpunkt = erzeugeDatum(alsTeil(tag), alsTeil(monat), alsTeil(ganzesJahr.ganzzahl()));
        }
    }
    // Also reached without a time point, so that undefined or empty parts still show in the
    // result.
    return ergebnisDatum(zeitpunkt, {tag, monat, jahrhundert, jahr});
}

OZUDate RuntimeController::datumAusTeilen(const OZURationalNumber& tag, const OZURationalNumber& monat,
                                          const OZURationalNumber& jahr) {
    // Here the year is complete, and parts that are 0 go to `erzeugeDatum` as they are, without
    // the check made for the form with a century.
    return ergebnisDatum(erzeugeDatum(alsTeil(tag), alsTeil(monat), alsTeil(jahr)), {tag, monat, jahr});
}

OZUDate RuntimeController::uhrzeitAusTeilen(const OZURationalNumber& stunde, const OZURationalNumber& minute,
                                            const OZURationalNumber& sekunde) {
    // The flags are examined before a time is built. 0 is a valid hour, minute and second, so the
    // numbers alone could make a missing time look like midnight.
    const OZUDate ohneZeitpunkt = ergebnisDatum(ptime(), {stunde, minute, sekunde});
    if (ohneZeitpunkt.isUndefiniert() || ohneZeitpunkt.isLeer()) return ohneZeitpunkt;
    return {erzeugeUhrzeit(alsTeil(stunde), alsTeil(minute), alsTeil(sekunde)), false, false};
}

}  // namespace olvernrules_48_0
