#pragma once

#include <span>
#include <string_view>

#include "rules/core/meta/DatenartInfo.h"

namespace ulvo::generated {

namespace rules = olvernrules_48_0;

class Auswertung;

/// One plausibility rule. All are error rules over the first instance of their container.
struct Regel {
    /// The path of the rule's container, then the rule's id.
    std::string_view pfad;
    const char* code;
    /// The field at which the rule reports, and whose partial check runs it.
    const rules::FeldInfo* hauptfeld;
    /// False makes the rule report.
    bool (*erfuellt)(const Auswertung&);
    /// With the placeholders of `MainValidatorController::erzeugeMeldungstext`.
    const char* meldung;

    constexpr std::string_view id() const { return pfad.substr(pfad.rfind('/') + 1); }
};

/// Rules in the order in which a full run evaluates them.
using RegelGruppe = std::span<const Regel* const>;

/// Rules that run once for each instance of a root container that holds a value.
struct ContainerGruppe {
    const rules::ContainerInfo* container;
    RegelGruppe regeln;
};

/// All that tells one data kind from another, as constant data. The tables have their end rows.
struct Regelwerk {
    rules::DatenartInfo satz;
    const rules::ContainerInfo* container;
    const rules::FeldInfo* felder;
    /// Runs first, and whatever the data holds.
    RegelGruppe ohneKontext = {};
    std::span<const ContainerGruppe> jeContainer = {};
};

constexpr rules::DatenartInfo datenart(const char* name, const char* appVersion, const char* version) {
    return {.datenart = name,
            .appVersion = appVersion,
            .anwendung = "ulvo",
            .version = version,
            .anhaengeVersion = "1",
            .anhaengeNamespace = "http://www.olvern.example/olvernxml/anhaenge/simple/v1"};
}

/// A field whose unique name is the last step of its path.
constexpr rules::FeldInfo feld(int nummer, const char* pfad, const rules::FormatInfo& format, unsigned maxZeile = 1) {
    return {.validierung = nummer,
            .uniqueName = pfad + std::string_view(pfad).rfind('/') + 1,
            .pfadName = pfad,
            .maxZeile = maxZeile,
            .feldtyp = format.feldtyp(),
            .format = &format};
}

}  // namespace ulvo::generated
