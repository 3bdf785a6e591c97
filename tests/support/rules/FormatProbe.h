#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormatFactory.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/core/meta/MetaDatenartVZApp.h"
#include "rules/core/support/ValidationLogger.h"
#include "tests/support/rules/FakeDaten.h"
#include "tests/support/rules/RecordingErgebnis.h"
#include "tests/support/rules/RecordingLogger.h"

namespace olvernrules_48_0::test {

/// One format under given display settings, as the field "/F[1]" of a rule set for 2021.
class FormatProbe {
public:
    using Einstellungen = std::map<std::string, std::string>;

    FormatProbe(Feldtyp typ, const FormatInfo& info, const Einstellungen& einstellungen = {},
                ITableCache* tabellen = nullptr)
        : datenart_(DatenartInfo{.vz = 2021, .vzBasiert = true}, nullptr, nullptr, tabellen),
          format_(createFormatDefinition(static_cast<int>(typ), &info, &datenart_)) {
        for (const auto& [schluessel, wert] : einstellungen) einstellungen_.setWert(schluessel, wert);
    }

    RecordingErgebnis ergebnis;
    RecordingLogger log;
    IDefdatenSteuernummer* defdaten = nullptr;

    template <class Format = IFormatDefinition>
    const Format& format() const {
        return dynamic_cast<const Format&>(*format_);
    }

    /// Afterwards `ergebnis` holds what this one check reported.
    int check(const std::string& wert, bool quiet = false) {
        ergebnis.befunde.clear();
        const RtExternalIdentifier feld("/F", {1}, ohneUsb);
        const DarstellungsInformation anzeige = darstellung();
        const FakeDaten daten;
        ValidationLogger logger(&log);
        FormatPruefKontext kontext(wert, feld, &ergebnis, quiet, &anzeige, defdaten, &logger, &daten);
        return format_->check(kontext, datenart_.getMetaDataValidierung());
    }

    /// The reported key and text; "" for a valid value.
    std::string key(const std::string& wert) { return befund(wert).code; }
    std::string text(const std::string& wert) { return befund(wert).text; }

    std::string nachIntern(const std::string& wert) const { return konvertiere(wert, false); }
    std::string zurDarstellung(const std::string& wert) const { return konvertiere(wert, true); }
    std::string nullwert() const { return format_->getNullwert(datenart_.getMetaDataValidierung(), einstellungen_); }

    bool hat(const std::string& schluessel) const { return !format_->getWert(schluessel)->empty(); }
    template <class T = std::string>
    T eigenschaft(const std::string& schluessel) const {
        return boost::any_cast<T>(*format_->getWert(schluessel));
    }

private:
    DarstellungsInformation darstellung() const { return {'.', einstellungen_, 2021}; }

    std::string konvertiere(const std::string& wert, bool zurDarstellung) const {
        const DarstellungsInformation anzeige = darstellung();
        return format_->konvertiere(wert, &anzeige, zurDarstellung, defdaten);
    }

    Befund befund(const std::string& wert) {
        const std::size_t erwartet = check(wert) == pruefergebnis::gueltig ? 0 : 1;
        if (ergebnis.befunde.size() != erwartet) throw std::logic_error("the check's answer and its reports disagree");
        return erwartet == 0 ? Befund{} : ergebnis.befunde.front();
    }

    MetaDatenartVZApp datenart_;
    std::unique_ptr<IFormatDefinition> format_;
    DarstellungsEinstellungen einstellungen_;
};

}  // namespace olvernrules_48_0::test
