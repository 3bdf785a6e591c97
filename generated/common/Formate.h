#pragma once

#include <cstdint>

#include "generated/common/Regelwerk.h"

/// The formats that several data kinds have in common.
namespace ulvo::generated::format {

constexpr rules::FormatInfo text(std::int32_t maxLaenge) {
    return {rules::StringFormatInfo{
        .maxLaengePruefung = maxLaenge, .minLaenge = 1, .maxLaenge = static_cast<std::uint32_t>(maxLaenge)}};
}

inline constexpr rules::FormatInfo antragsId = text(32);
inline constexpr rules::FormatInfo ordnungsbegriff = text(30);
inline constexpr rules::FormatInfo idNr{
    rules::VordefiniertFormatInfo{.minLaenge = 11, .maxLaenge = 11, .typName = "IDNr"}};
inline constexpr rules::FormatInfo mail{rules::VordefiniertFormatInfo{.maxLaenge = 999, .typName = "EMail"}};

inline constexpr const char* rechte[] = {"AbrufEBelege", nullptr};
inline constexpr rules::FormatInfo recht{rules::EnumerationFormatInfo{
    .fehlertext =
        "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"AbrufEBelege\" erlaubt.",
    .werte = rechte}};

}  // namespace ulvo::generated::format
