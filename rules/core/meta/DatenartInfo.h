#pragma once

// The static records with which a validator describes its data kind. They live as long as the program, and their
// texts are UTF-8. A default-constructed row is the end row of its table.

#include <cstdint>

#include "rules/core/meta/FormatInfo.h"

namespace olvernrules_48_0 {

struct AnnotationInfo {
    const char* name = nullptr;  ///< null ends the list
    const char* wert = nullptr;  ///< null counts as ""
};

struct DatenartInfo {
    const char* laufzeitVersion = "48.0.0";
    char dezimaltrenner = '.';
    const char* datenart = "";
    std::uint32_t vz = 0;             ///< assessment period; 0 for none
    std::uint32_t bezugsjahr = 2000;  ///< its low 16 bits must lie in 1400..9999
    const char* appVersion = "";      ///< may be null
    const char* anwendung = "";
    const char* version = "";
    const char* branchUrsprung = "";
    bool vzBasiert = false;
    bool oXMLRootGroupLevelAsRoot = false;
    const char* oXMLRootElementName = "";
    const char* oXMLSchemaSpecificationVersion = "";
    const char* tqmNamespace = "";
    const char* anhaengeVersion = "";
    const char* anhaengeNamespace = "";
    bool k58tr = false;
    const AnnotationInfo* annotationen = nullptr;
};

/// A path of one step makes a root container; every other container follows its parent in the table.
struct ContainerInfo {
    const char* pfadName = nullptr;  ///< each step preceded by '/'; null ends the table
    std::uint32_t maxIndex = 0;      ///< the most instances; 0 when not given
    const char* indexFields = "";    ///< names or paths, separated by ','; may be null
    std::uint32_t maxUSB = nichtAngegeben;
    const char* usbIndexFeld = "";  ///< path of the field that numbers the Usb instances
    const AnnotationInfo* annotationen = nullptr;
};

struct SbKzZeile {
    std::int32_t indizes[5] = {};  ///< one for each level that repeats, outermost first
    const char* erster = "";
    const char* zweiter = "";
};

/// The path of a field up to its last '/' must be that of a container.
struct FeldInfo {
    std::int32_t validierung = 0;  ///< the field's internal number: 0, 1, 2 ... in table order
    const char* uniqueName = nullptr;
    const char* pfadName = nullptr;  ///< null ends the table
    std::uint32_t maxZeile = 1;
    Feldtyp feldtyp = Feldtyp::TabellenEnde;
    const FormatInfo* format = nullptr;  ///< the record that `feldtyp` selects
    const char* formatKennzeichen = "";
    const char* sonderdruck = "";
    const char* eingefuegtKennzeichen = "";
    bool ersteSeiteFeld = false;
    const char* vordruckZeilennummer = "";
    bool transientField = false;
    bool explicitlyMandatory = false;
    const char* indexFieldRequired4SbKzQuery = nullptr;  ///< the field whose value selects an SbKz row
    bool indexField = false;                             ///< its value keys the rows of its container
    std::int32_t hierarchyLevel4UsbMapping = -1;
    std::uint64_t anzahlSbKzRepetition1 = 0;
    const std::int32_t* sbKzRepetition1 = nullptr;  ///< levels, from 0, whose index is 1 in every SbKz lookup
    std::int64_t anzahlSbKz = 0;
    const SbKzZeile* sbKz = nullptr;
    const AnnotationInfo* annotationen = nullptr;
};

}  // namespace olvernrules_48_0
