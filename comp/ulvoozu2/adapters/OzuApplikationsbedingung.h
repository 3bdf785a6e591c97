#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/api/IProcessingData.h"
#include "rules/core/support/IApplikationsBed.h"

namespace ulvo::ozu2 {

class OZUDaten;
class OzuErgebnisAdapter;
class ProcessingContext;

/// The base of a plug-in's application conditions, which answer `evaluate` from the objects of the current run.
/// Those are null before the first run and valid only while a run lasts.
class OzuApplikationsbedingung : public olvernrules_48_0::IApplikationsBed {
public:
    void setKontext(plugin2::iface::IProcessingParameters* parameter, OZUDaten* daten, ProcessingContext* kontext,
                    OzuErgebnisAdapter* ergebnis) {
        parameter_ = parameter;
        daten_ = daten;
        kontext_ = kontext;
        ergebnis_ = ergebnis;
    }

    plugin2::iface::IProcessingParameters* getParameter() const { return parameter_; }
    OZUDaten* getDaten() const { return daten_; }
    ProcessingContext* getKontext() const { return kontext_; }
    OzuErgebnisAdapter* getErgebnis() const { return ergebnis_; }

private:
    plugin2::iface::IProcessingParameters* parameter_ = nullptr;
    OZUDaten* daten_ = nullptr;
    ProcessingContext* kontext_ = nullptr;
    OzuErgebnisAdapter* ergebnis_ = nullptr;
};

/// Owns application conditions and hands them to a run by name.
class ApplikationsbedingungRegistry {
public:
    /// A second condition of the same name takes the place of the first, which lives on unused.
    void add(const std::string& name, std::unique_ptr<OzuApplikationsbedingung> bedingung) {
        besitz_.push_back(std::move(bedingung));
        bedingungen_[name] = besitz_.back().get();
    }

    void setKontext(plugin2::iface::IProcessingParameters* parameter, OZUDaten* daten, ProcessingContext* kontext,
                    OzuErgebnisAdapter* ergebnis) {
        for (const auto& bedingung : besitz_) bedingung->setKontext(parameter, daten, kontext, ergebnis);
    }

    const olvernrules_48_0::ApplikationsBedingungen& getBedingungen() const { return bedingungen_; }

private:
    olvernrules_48_0::ApplikationsBedingungen bedingungen_;
    std::vector<std::unique_ptr<OzuApplikationsbedingung>> besitz_;
};

}  // namespace ulvo::ozu2
