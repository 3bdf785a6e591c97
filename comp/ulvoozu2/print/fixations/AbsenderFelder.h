#pragma once

#include <array>
#include <string>

/// Where the parts of a sender block are found: the ids of their data fields. A part whose field does not exist, or
/// whose id is empty, is left out.
namespace ulvo::print2::businesslogic {

struct StrassenFelder {
    std::array<std::string, 3> strasse{};
    /// The address counts as given when this field exists.
    std::string plz{};
    std::string ort{};
};

struct PostfachFelder {
    std::string postfach{};
    std::string plz{};
    std::string ort{};
};

struct AbsenderFelder {
    std::array<std::string, 3> name{};
    StrassenFelder inland{};
    /// Used when `inland` is not given, with `land` in front of the place.
    StrassenFelder ausland{};
    std::string land{};
    std::string telefon{};
    std::string email{};
};

// The same as records of id endings, which a common prefix completes. Entries count from 1.

/// 1, 4 and 5 name a sender of kind 0, 5 one of kind 1 or 3, and 2 one of kind 2; 8 telephone, 9 e-mail.
using PersonEndungen = std::array<std::string, 9>;
/// 1 to 3 street, 5 postcode, 6 place, 7 country, 8 post-office box.
using AnschriftEndungen = std::array<std::string, 8>;

}  // namespace ulvo::print2::businesslogic
