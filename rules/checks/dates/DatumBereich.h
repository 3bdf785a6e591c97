#pragma once

#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/checks/dates/TeilbekanntesDatum.h"
#include "rules/core/support/ValidationLogger.h"

namespace olvernrules_48_0 {

/// A closed range between two points of time.
class DatumBereich {
public:
    /// Throws `std::runtime_error` when a bound is `not_a_date_time`.
    DatumBereich(const boost::posix_time::ptime& von, const boost::posix_time::ptime& bis,
                 const ValidationLogger& logger);

    const boost::posix_time::ptime& getVon() const { return von_; }
    const boost::posix_time::ptime& getBis() const { return bis_; }

    bool isGueltig() const { return von_ <= bis_; }
    /// Ranges that touch overlap; one that is not valid overlaps nothing.
    bool ueberschneidet(const DatumBereich& anderer) const;
    bool ueberschneidetEinen(const std::vector<DatumBereich>& liste) const;

private:
    boost::posix_time::ptime von_;
    boost::posix_time::ptime bis_;
    ValidationLogger logger_;
};

/// What a range of days and months means when its end lies before its start, as in 01.11-31.01.
/// Every `grenzModus` parameter points to one of these.
namespace grenzmodus {
inline constexpr int KEINE_ANPASSUNG = 0;
inline constexpr int ENDE_IM_FOLGEJAHR = 1;
inline constexpr int ANFANG_IM_VORJAHR = 2;
}  // namespace grenzmodus

/// Sets `teile` to the texts before and behind the first `trenner`. Without one, both are the whole text; an empty
/// `trenner` cuts the text in the middle.
void teileDatumBereich(const std::string& text, const std::string& trenner, std::vector<std::string>& teile);

/// False without a bound adjustment, and when a bound cannot be parsed.
bool isEndeVorAnfang(const std::string& anfang, const std::string& ende, const std::string& format, bool schlusspunkt,
                     const int* grenzModus);

/// Sets `jahre` to the years that complete the two `teile`: `jahr`, or its neighbour for a range across New Year.
void ermittleGrenzJahre(const std::string& format, const std::vector<std::string>& teile, const int* grenzModus,
                        unsigned jahr, bool schlusspunkt, std::vector<unsigned>& jahre);

/// Sets `grenzen` to the start and the end of a range text, each readied by `bereiteGrenzeVor` but not yet parsed.
void parseDatumBereich(const std::string& text, const std::string& trenner, const std::string& format,
                       bool schlusspunkt, unsigned jahr, const int* grenzModus,
                       std::vector<TeilbekanntesDatum>& grenzen);

}  // namespace olvernrules_48_0
