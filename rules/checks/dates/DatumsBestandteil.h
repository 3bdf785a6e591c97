#pragma once

#include <string_view>

namespace olvernrules_48_0 {

/// One part of a date.
struct DatumsBestandteil {
    static const DatumsBestandteil JAHR;
    static const DatumsBestandteil MONAT;
    static const DatumsBestandteil TAG;
    /// Serves only to recognise the pattern of a time of day.
    static const DatumsBestandteil STUNDE;

    /// The part for a letter of a date order: J, M or T. Throws `std::runtime_error` for any other.
    static const DatumsBestandteil& fromReihenfolgeBuchstabe(char buchstabe);

    constexpr bool kommtVorIn(std::string_view muster) const {
        return muster.find(buchstabe) != std::string_view::npos;
    }
    bool operator==(const DatumsBestandteil&) const = default;

    /// Its letter in a date pattern.
    char buchstabe;
    /// What a partially known date writes when it leaves the part open.
    std::string_view standardwert;
};

inline constexpr DatumsBestandteil DatumsBestandteil::JAHR{'y', "0000"};
inline constexpr DatumsBestandteil DatumsBestandteil::MONAT{'M', "00"};
inline constexpr DatumsBestandteil DatumsBestandteil::TAG{'d', "00"};
inline constexpr DatumsBestandteil DatumsBestandteil::STUNDE{'H', "00"};

}  // namespace olvernrules_48_0
