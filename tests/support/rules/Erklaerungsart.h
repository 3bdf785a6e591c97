#pragma once

#include "rules/core/meta/MetaDatenartVZApp.h"

namespace ulvo::test {

/// A data kind with what the steps look for and the other kinds lack: first-page fields in "/ESt1A", inserted fields,
/// a line of a form and an O-XML schema version.
inline olvernrules_48_0::MetaDatenartVZApp erklaerungsart(const char* schemaVersion = "") {
    using namespace olvernrules_48_0;
    static constexpr FormatInfo text{StringFormatInfo{}};
    constexpr auto feld = [](int nummer, const char* name, const char* pfad, const char* eingefuegt, bool ersteSeite,
                             const char* zeile) {
        return FeldInfo{nummer, name, pfad, 1, Feldtyp::String, &text, "", "", eingefuegt, ersteSeite, zeile};
    };
    static constexpr FeldInfo felder[] = {
        feld(0, "Name", "/ESt1A/Name", "N", true, "12"),
        feld(1, "Beruf", "/ESt1A/Beruf", "J", false, "0"),
        feld(2, "Ort", "/ESt1A/Adresse/Ort", "P", true, ""),
        feld(3, "Lohn", "/N/Lohn", "", true, ""),
        {},
    };
    static constexpr const FeldInfo* tabellen[] = {felder, nullptr};
    static constexpr ContainerInfo container[] = {{"/ESt1A", 1}, {"/ESt1A/Adresse"}, {"/N", 1}, {}};
    return {{.oXMLSchemaSpecificationVersion = schemaVersion}, tabellen, container, nullptr};
}

}  // namespace ulvo::test
