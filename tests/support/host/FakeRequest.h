#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/IProcessingData.h"

namespace ulvo::test {

struct FakeRequestHeader final : plugin2::iface::IRequestHeader {
    const std::string& getDatenart() const override { return datenart; }
    void setEmpfaengerId(const std::string& id) override { empfaengerId = id; }
    void setEmpfaenger(const std::string& text) override { empfaenger = text; }

    std::string datenart;
    /// Empty until the plug-in sets them.
    std::optional<std::string> empfaengerId;
    std::optional<std::string> empfaenger;
};

struct FakeSteuerfall final : plugin2::iface::ISteuerfall {
    const std::string& getUnterfallart() const override { return unterfallart; }
    const std::string& getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    const std::string& getHersteller() const override { return hersteller; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVersandart() const override { return versandart; }
    bool istSigniert() const override { return signiert; }

    std::string unterfallart;
    std::string uebermittlungszeitpunkt;
    std::string hersteller;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool signiert = false;
};

/// By default a real case, checked in full by all rules, without a print.
struct FakeParameters final : plugin2::iface::IProcessingParameters {
    plugin2::iface::IRequestHeader& getRequestHeader() override { return header; }
    const plugin2::iface::ISteuerfall& getSteuerfall() const override { return steuerfall; }
    bool isMitInfos() const override { return mitInfos; }
    bool isPdfDruck() const override { return pdfDruck; }
    bool isMitHinweisen() const override { return mitHinweisen; }
    bool isVorschau() const override { return vorschau; }
    bool isTeilpruefung() const override { return teilpruefung; }
    const std::string& getPdfDateiname() const override { return pdfDateiname; }
    const std::string& getFusstext() const override { return fusstext; }
    int getPdfZiel() const override { return pdfZiel; }
    bool isTestfall() const override { return testfall; }

    FakeRequestHeader header;
    FakeSteuerfall steuerfall;
    bool mitInfos = true;
    bool pdfDruck = false;
    bool mitHinweisen = true;
    bool vorschau = false;
    bool teilpruefung = false;
    std::string pdfDateiname;
    std::string fusstext;
    int pdfZiel = pdfZielDatei;
    bool testfall = false;
};

struct FakeRequest final : plugin2::iface::IProcessingData {
    FakeRequest() = default;
    explicit FakeRequest(std::string text) : xml(std::move(text)) {}

    const std::string& getXml() const override { return xml; }
    plugin2::iface::IProcessingParameters& getParameters() override { return parameters; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(plugin2::iface::INutzdaten* neu) override {
        [[maybe_unused]] const auto* theCallersAgain = nutzdaten.release();
        nutzdaten.reset(neu);
    }
    void setDatenbereich(const char* begin, std::size_t length) override { datenbereich.emplace(begin, length); }

    std::string xml;
    FakeParameters parameters;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten;
    /// Empty until the plug-in sets it.
    std::optional<std::string_view> datenbereich;
};

}  // namespace ulvo::test
