// Takes one value through every format and every verifier, in internal form and in two display forms.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/checks/verifiers/FeldtypVordefiniertName.h"
#include "rules/checks/verifiers/VordefinierteTypen.h"
#include "tests/fuzz/Require.h"
#include "tests/support/rules/FakeDefdatenSteuernummer.h"
#include "tests/support/rules/FormatProbe.h"
#include "tests/support/rules/GepackteTabelle.h"

namespace olvernrules_48_0::test {
namespace {

using ulvo::test::require;
using namespace FeldtypVordefiniertName;

// Feeds both the formats built below and the direct calls to the verifiers in run, so a name added
// here is tried both ways.
constexpr const char* typNamen[] = {
    BIC,
    Bundesfinanzamtsnummer,
    Bundessteuernummer,
    DATUM_MMJJ,
    DATUM_TTMMJJ,
    deutscheUStIdNr,
    EMail,
    EinheitswertAktenzeichen,
    IBAN,
    IDNr,
    Laenderkuerzel,
    Steuernummer,
    UStIdNr,
    WirtschaftsIdentifikationsnummer,
};

// No length goes with these arrays, so the nullptr marks the end. The two run in parallel: "rot"
// is shown as "Rot".
constexpr const char* farben[] = {"rot", "gelb", nullptr};
constexpr const char* farbnamen[] = {"Rot", "Gelb", nullptr};

std::vector<FormatInfo> alleFormate() {
    std::vector<FormatInfo> formate{
        {ZahlFormatInfo{.fuehrendeNullenErlaubt = true, .maxVorkommastellen = 3, .nachkommastellen = 0}},
        {ZahlFormatInfo{.negativErlaubt = true, .maxVorkommastellen = 12, .nachkommastellen = 2, .geldbetrag = true}},
        {ZahlFormatInfo{.negativErlaubt = true,
                        .nullErlaubt = true,
                        .maxVorkommastellen = 6,
                        .maxNachkommastellen = 3,
                        .minWert = "-1.5",
                        .maxWert = "100"}},
        {StringFormatInfo{.minLaengePruefung = 2, .maxLaengePruefung = 20}},
        {StringFormatInfo{.muster = "[A-Zä]{3}.*", .fehlertext = "'$Feld.Wert$'", .zeilenumbruecheErlaubt = true}},
        {DatumFormatInfo{.muster = "yyyy-MM-dd", .zusatzPruefung = true, .teilbekanntheit = 2}},
        {DatumFormatInfo{.muster = "dd.MM.yyyy", .teilbekanntheit = 3}},
        {DatumFormatInfo{.muster = "dd.MM.yyyy"}},
        {DatumFormatInfo{.muster = "dd.MM."}},
        {DatumFormatInfo{.muster = "yyyy", .zusatzPruefung = true}},
        {DatumFormatInfo{.muster = "HH:mm:ss"}},
        {DatumBereichFormatInfo{.muster = "dd.MM.yyyy", .zusatzPruefung = true, .trenner = "-"}},
        {DatumBereichFormatInfo{.muster = "dd.MM", .trenner = "-", .grenzModus = 1}},
        {JaFormatInfo{.wertWahr = "X"}},
        {JaNeinFormatInfo{.wertWahr = "true", .wertFalsch = "false"}},
        {EnumerationFormatInfo{.werte = farben, .oberflaechenwerte = farbnamen}},
        {OffeneEnumerationFormatInfo{.maxLaenge = 10, .werte = farben}},
        {TabellenEnumerationFormatInfo{.tabelle = "Laender", .schluesselSpalte = "Land"}},
    };
    // The 14 names join the 18 formats above, which makes 32.
    for (const char* name : typNamen) formate.push_back({VordefiniertFormatInfo{.maxLaenge = 99, .typName = name}});
    return formate;
}

std::vector<FormatProbe::Einstellungen> alleDarstellungen() {
    // The empty first map leaves the formats on their defaults. The third holds only date keys, so
    // the keys for numbers, flags, tax numbers and enumerations are tried by the second alone.
    return {
        {},
        {{"DezimalTrenner", ","},
         {"WertWahr", "ja"},
         {"WertFalsch", "nein"},
         {"KonvertiereSteuernummer", "j"},
         {"KonvertiereEnumerationen", "j"},
         {"DatumTrenner", "."},
         {"DatumBereichTrenner", "-"},
         {"DatumReihenfolge", "TMJ"},
         {"DatumNullenOptional", "j"}},
        {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "~"}, {"DatumReihenfolge", "MTJ"}},
    };
}

/// A bad value is a finding. The one refused by an exception is a tax number in display form without its "@".
template <typename Call>
void ohneAusnahme(const Call& call) {
    try {
        call();
    } catch (const std::runtime_error& fehler) {
        // The exception is told apart by the start of its message, so a change to that wording
        // would turn harmless input into a fault. Other exceptions leave unchanged and end the
        // run.
        if (!std::string_view(fehler.what()).starts_with("Der uebergebene String ")) throw;
    }
}

class Target {
public:
    Target() {
        // A verifier passes on what the service throws, so this one has a layout for every state.
        for (int land = 0; land < 100; ++land) defdaten_.layouts.try_emplace(land, defdaten_.layouts.at(11));
        for (const FormatInfo& info : formate_) {
            for (const auto& darstellung : alleDarstellungen()) {
                // Each of the 32 formats meets each of the 3 settings, which gives 96 probes. They
                // hold pointers to members of this object, so it must stay where it is.
                proben_.emplace_back(info.feldtyp(), info, darstellung, &tabellen_).defdaten = &defdaten_;
            }
        }
    }

    void run(const std::string& wert) {
        for (FormatProbe& probe : proben_) ohneAusnahme([&] { pruefeFormat(probe, wert); });
        for (const char* name : typNamen) {
            const IFeldtypVordefiniert& verifier = getFeldtypVerifier(name);
            // The check and the conversion to display form run without the wrapper, as neither may
            // throw, whatever the value. The results are ignored here.
            verifier.pruefe(wert, &defdaten_);
            ohneAusnahme([&] { verifier.konvertiereNachIntern(wert, &defdaten_); });
            verifier.konvertiereNachDarstellung(wert, &defdaten_);
        }
    }

private:
    static void pruefeFormat(FormatProbe& probe, const std::string& wert) {
        // The probes live on from one input to the next, so without this their logs would keep
        // growing.
        probe.log.lines.clear();
        const int antwort = probe.check(wert);
        const bool gueltig = antwort == pruefergebnis::gueltig;
        // A valid value has no finding and any other value exactly one. This has to be read before
        // the next check touches the result.
        require(probe.ergebnis.befunde.size() == (gueltig ? 0U : 1U), "the answer and the findings disagree");
        require(probe.check(wert, /*quiet=*/true) == antwort, "a quiet check answers differently");
        // Nothing is required of converting a value that was refused, so the conversions are tried
        // only with valid ones.
        if (!gueltig) return;

        const std::string intern = probe.nachIntern(wert);
        require(probe.format().vergleiche(intern, intern) == 0, "a value differs from itself");
        // The display form may differ from the input, so only its validity is required and not the
        // same text.
        require(probe.check(probe.zurDarstellung(intern)) == pruefergebnis::gueltig,
                "a valid value is invalid after conversion there and back: " + intern);
    }

    // Declared ahead of the probes, as are the table and the tax number data, so that all three
    // exist before the first probe and are destroyed after the last.
    const std::vector<FormatInfo> formate_ = alleFormate();
    // The key column must carry the name that the table format in alleFormate asks for, "Land".
    ITableCache tabellen_ = GepackteTabelle("Laender", "Land;Land_Display\nDE;Deutschland\n").cache();
    FakeDefdatenSteuernummer defdaten_;
    // A deque does not move its elements when it grows at the end, so probes stay at their
    // addresses.
    std::deque<FormatProbe> proben_;
};

}  // namespace
}  // namespace olvernrules_48_0::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and then reused, since setting up 96 probes for each input would
    // slow the run.
    static olvernrules_48_0::test::Target target;
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
