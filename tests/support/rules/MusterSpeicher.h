#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "tests/support/rules/Instanzen.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {

/// A store over the made-up data kind that a test fills by hand, without a run.
struct MusterSpeicher {
    IMetaDataValidierung* meta = musterValidierung();
    ValidierungsModus modus;
    DarstellungsInformation darstellung{'.', {}, 2022};
    FeldWerteSpeicher speicher{meta, &modus, &darstellung};

    void lege(std::string name, std::vector<int> indizes, const std::string& wert, int usb = ohneUsb) {
        speicher.addWert(instanz(std::move(name), std::move(indizes), usb), wert, wert);
    }
};

}  // namespace olvernrules_48_0::test
