#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/controller/MainValidatorController.h"
#include "rules/core/support/IApplikationsBed.h"
#include "tests/support/rules/FakeDaten.h"
#include "tests/support/rules/Musterart.h"
#include "tests/support/rules/RecordingErgebnis.h"
#include "tests/support/rules/RecordingLogger.h"

namespace olvernrules_48_0::test {

/// Real validation runs over the made-up data kind, with a piece of test code as their only rule.
/// Fields go by their unique names. A run that does not reach its rule fails the test.
class Regellauf {
public:
    using Regel = std::function<void(MainValidatorController&)>;

    explicit Regellauf(Variante variante = Variante::Standard) : meta_(musterValidierung(variante)) {}

    Regellauf& set(const std::string& feld, std::vector<int> indizes, std::string wert, int usb = ohneUsb);
    /// Fills the rows 1, 2, ... of a field directly below a root; "" leaves a row out.
    Regellauf& zeilen(const std::string& feld, const std::vector<std::string>& werte);
    /// Fills a field in the instances 1, 2, ... of /Kopf/Posten; "" leaves one out.
    Regellauf& posten(const std::string& feld, const std::vector<std::string>& werte);

    void voll(const Regel& regel);
    void teil(const std::vector<RtExternalIdentifier>& relevante, const Regel& regel);

    FakeDaten daten;
    ValidierungsModus modus;
    ApplikationsBedingungen bedingungen;
    RecordingErgebnis ergebnis;
    RecordingLogger logger{RecordingLogger::Level::Warn};

private:
    IMetaDataValidierung* meta_;
};

/// A field reference as rules build it, from the notation of message texts: "Anzahl@-2@1@1-5".
IdentifierTemplate feld(const std::string& referenz, const IIterationsFilter* filter = nullptr);
Templates felder(const std::vector<std::string>& referenzen);
RtInternalIdentifier instanz(const std::string& referenz);
/// The one state of a rule that does not iterate.
const IterationState& kopf();

/// Passes the instances with an odd running number.
const IIterationsFilter* nurUngerade();

/// "7/2", followed by those of " G" (may be greater), " K" (may be smaller), " undefiniert", " keinWert" that apply.
std::string zeige(const OZURationalNumber& zahl);
/// "2022-05-03", with " 14:30:00" unless it is midnight, or "-"; followed by " leer" and " undefiniert".
std::string zeige(const OZUDate& datum);
/// The text in apostrophes, followed by " leer" and " undefiniert".
std::string zeige(const OZUString& text);

/// From "2022-05-03" or "2022-05-03 14:30:00".
OZUDate datum(const std::string& text);
inline OZURationalNumber zahl(const char* text) {
    return OZURationalNumber(text);
}

}  // namespace olvernrules_48_0::test
