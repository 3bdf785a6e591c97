#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/IProcessingData.h"

namespace ulvo::host {

enum class RuleSelection { all, errors, hints };

struct RequestOptions {
    std::string datenart{};
    RuleSelection rules = RuleSelection::all;
    bool testfall = false;
    bool teilpruefung = false;
    /// Where to print; empty for no print.
    std::string pdfPfad{};
    bool vorschau = false;
    bool signiert = false;
    /// The time of transmission as yyyyMMddhhmmss; empty when there was none.
    std::string gesendet{};
};

/// One request with its header, parameters and tax case. Its payload is an object of the plug-in, so the request must
/// end before the module is unloaded.
class Request final : public plugin2::iface::IProcessingData,
                      private plugin2::iface::IProcessingParameters,
                      private plugin2::iface::IRequestHeader,
                      private plugin2::iface::ISteuerfall {
public:
    struct Empfaenger {
        std::string id;
        std::string name;
    };

    Request(RequestOptions options, std::string xml);

    const std::string& getXml() const override { return xml_; }
    IProcessingParameters& getParameters() override { return *this; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(plugin2::iface::INutzdaten* nutzdaten) override;
    void setDatenbereich(const char* begin, std::size_t length) override { datenbereich_ = {begin, length}; }

    // What the plug-in has set.
    const std::optional<Empfaenger>& empfaenger() const { return empfaenger_; }
    std::string_view datenbereich() const { return datenbereich_; }

private:
    IRequestHeader& getRequestHeader() override { return *this; }
    const ISteuerfall& getSteuerfall() const override { return *this; }
    bool isMitInfos() const override { return options_.rules == RuleSelection::all; }
    bool isPdfDruck() const override { return !options_.pdfPfad.empty(); }
    bool isMitHinweisen() const override { return options_.rules != RuleSelection::errors; }
    bool isVorschau() const override { return options_.vorschau; }
    bool isTeilpruefung() const override { return options_.teilpruefung; }
    const std::string& getPdfDateiname() const override { return options_.pdfPfad; }
    const std::string& getFusstext() const override { return none_; }
    int getPdfZiel() const override { return pdfZielDatei; }
    bool isTestfall() const override { return options_.testfall; }

    const std::string& getDatenart() const override { return options_.datenart; }
    void setEmpfaengerId(const std::string& id) override { empfaengerToSet().id = id; }
    void setEmpfaenger(const std::string& empfaenger) override { empfaengerToSet().name = empfaenger; }

    const std::string& getUnterfallart() const override { return options_.datenart; }
    const std::string& getUebermittlungszeitpunkt() const override { return options_.gesendet; }
    const std::string& getHersteller() const override { return none_; }
    const std::string& getTestmerker() const override { return testmerker_; }
    const std::string& getHashcode() const override { return none_; }
    const std::string& getVersandart() const override { return none_; }
    bool istSigniert() const override { return options_.signiert; }

    Empfaenger& empfaengerToSet();

    const RequestOptions options_;
    const std::string xml_;
    const std::string testmerker_;
    const std::string none_;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten_;
    std::string_view datenbereich_;
    std::optional<Empfaenger> empfaenger_;
};

}  // namespace ulvo::host
