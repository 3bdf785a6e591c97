/*
 * Checks bank identifier codes and international account numbers in stages, each with its own
 * error id. A general pattern comes first and isolates the country code, which is then looked up
 * in a sorted table. For account numbers the country's own pattern and the remainder check follow.
 * The order matters, because the later steps rely on the length and characters that the earlier
 * ones have established.
 */
#include "rules/checks/verifiers/BankVerifier.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/Ziffern.h"
#include "rules/core/support/Regex.h"

namespace olvernrules_48_0 {
namespace {

// Must stay in ascending order for the binary search. The entries are capitals, so a code with a
// lower-case country passes the general pattern but is reported as bicLand.
constexpr std::string_view bicLaender[] = {"AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                           "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT",
                                           "LI", "LT", "LU", "LV", "MC", "MF", "MQ", "MT", "NL", "NO", "PL", "PM",
                                           "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};
static_assert(std::ranges::is_sorted(bicLaender));

struct IbanLand {
    std::string_view code;
    std::string_view muster;
};

// A new country has to go in at its alphabetical place, or the lookup could miss rows; the
// assertion below stops the build if the order is broken.
constexpr IbanLand ibanLaender[] = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
};
static_assert(std::ranges::is_sorted(ibanLaender, {}, &IbanLand::code));

// The search returns the first row that is not below the code, which may belong to another
// country, hence the comparison. "BL" lands on the row for "CH" and gives null.
const IbanLand* findeIbanLand(std::string_view code) {
    const auto* land = std::ranges::lower_bound(ibanLaender, code, {}, &IbanLand::code);
    return land != std::end(ibanLaender) && land->code == code ? land : nullptr;
}

// The account number starts after two letters, two check digits and eight more digits, 2 + 2 + 8 =
// 12. A German value shorter than that would make substr throw, so the country pattern has to be
// matched beforehand.
bool istDeutschOhneKontonummer(std::string_view iban) {
    constexpr std::size_t beginnKontonummer = 12;
    return iban.starts_with("DE") && iban.substr(beginnKontonummer) == "0000000000";
}

/// ISO 7064 MOD 97-10: with its first four characters moved to the end and the letters read as 10 to 35, an IBAN is a
/// number that leaves the remainder 1. `iban` holds ASCII letters and digits only.
bool erfuelltMod97_10(std::string_view iban) {
    // Only the remainder is carried along, since the full number would be far too long for an int.
    // With rest at most 96, no intermediate value exceeds 9635.
    int rest = 0;
    // Visiting the tail before the first four characters has the effect of moving them without
    // building a new string.
    for (const std::string_view teil : {iban.substr(4), iban.substr(0, 4)}) {
        for (const char zeichen : teil) {
            // In ASCII the digits come before the capitals and these before the small letters, so
            // two comparisons tell the three groups apart.
            if (zeichen <= '9') {
                rest = (10 * rest + alsZiffer(zeichen)) % 97;
            } else {
                // A letter adds two decimal digits, hence the factor 100. Starting from 0, "D"
                // gives 13, and "E" then gives (1300 + 14) % 97 = 53.
                rest = (100 * rest + 10 + zeichen - (zeichen <= 'Z' ? 'A' : 'a')) % 97;
            }
        }
    }
    return rest == 1;
}

}  // namespace

unsigned BICVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const Regex aufbau("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    RegexMatcher bic(aufbau, wert);
    if (!bic.matches()) return fehlerid::bicAufbau;
    return std::ranges::binary_search(bicLaender, bic.groupView(1)) ? fehlerid::gueltig : fehlerid::bicLand;
}

unsigned IBANVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const Regex aufbau("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    RegexMatcher iban(aufbau, wert);
    if (!iban.matches()) return fehlerid::ibanAufbau;
    const IbanLand* land = findeIbanLand(iban.groupView(1));
    if (land == nullptr) return fehlerid::ibanLand;
    // The left test must stay first: it guarantees the length that the test for an empty German
    // account number needs. Both failures share one id.
    if (!getRegex(land->muster).matches(wert) || istDeutschOhneKontonummer(wert)) return fehlerid::ibanLandesaufbau;
    return erfuelltMod97_10(wert) ? fehlerid::gueltig : fehlerid::ibanPruefziffer;
}

}  // namespace olvernrules_48_0
