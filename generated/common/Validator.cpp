#include "generated/common/Validator.h"

#include <exception>

#include "rules/checks/run/ValidationCommand.h"

namespace ulvo::generated {

using namespace olvernrules_48_0;

void Validator::init() const {
    std::call_once(initialisiert_, [this] {
        meta_ = getMetaInstanz_();
        regeln_ = std::make_unique<Regeln>(regelwerk_, *meta_->getMetaDataValidierung());
    });
}

template <class Lauf>
void Validator::fuehreAus(const char* operation, const ValidierungsModus& modus, ILogger* logger, Lauf lauf) const {
    init();
    const auto ort = [&] { return "Validator_" + std::string(name_) + "::" + operation + "()"; };
    try {
        ValidationCommand kommando(regeln_.get(), modus, meta_->getMetaDataValidierung(), logger);
        lauf(kommando);
    } catch (const std::exception& e) {
        if (logger->isErrorEnabled()) logger->error("Unerwarteter Fehler in " + ort() + ": " + e.what());
        throw;
    } catch (...) {
        if (logger->isErrorEnabled()) logger->error("Unbekannte exception in " + ort() + ".");
        throw;
    }
}

void Validator::checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                         const ValidierungsModus& modus, ILogger* logger) const {
    fuehreAus("checkAll", modus, logger,
              [&](ValidationCommand& kommando) { kommando.checkAll(daten, bedingungen, ergebnis); });
}

void Validator::check(IDaten* daten, const std::set<const IIdentifier*>& relevanteFelder,
                      const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis, const ValidierungsModus& modus,
                      ILogger* logger) const {
    fuehreAus("check", modus, logger,
              [&](ValidationCommand& kommando) { kommando.check(daten, relevanteFelder, bedingungen, ergebnis); });
}

const IMetaDatenartVZApp* Validator::getMeta() const {
    init();
    return meta_;
}

boost::any Validator::getEigenschaft(const std::string& schluessel) const {
    return Meta::getEigenschaft(regelwerk_.satz, schluessel);
}

}  // namespace ulvo::generated
