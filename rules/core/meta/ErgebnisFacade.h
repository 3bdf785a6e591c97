/*
 * Collects what the checks report as a list of records. The three reporting methods differ only in
 * the type they pass to one private method, which copies the texts and rebuilds the field's
 * identifier from its path, indices and Usb number. Nothing is merged or dropped, so a finding
 * reported twice is stored and counted twice.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "rules/core/support/IErgebnis.h"

namespace olvernrules_48_0 {

struct ErgebnisEintrag {
    enum class Typ { Fehler = 0, Hinweis = 1, Info = 2 };

    std::string code;
    Typ typ;
    std::string regel;
    std::string text;
    RtInternalIdentifier feld;
};

/// A result sink that keeps its records in the order of arrival.
class ErgebnisFacade final : public IErgebnis {
public:
    void addInfo(const std::string& regel, const std::string& code, const IIdentifier& feld,
                 const std::string& text) override {
        add(ErgebnisEintrag::Typ::Info, regel, code, feld, text);
    }
    void addHinweis(const std::string& regel, const std::string& code, const IIdentifier& feld,
                    const std::string& text) override {
        add(ErgebnisEintrag::Typ::Hinweis, regel, code, feld, text);
    }
    void addFehler(const std::string& regel, const std::string& code, const IIdentifier& feld,
                   const std::string& text) override {
        add(ErgebnisEintrag::Typ::Fehler, regel, code, feld, text);
    }

    /// Counts hints and infos too.
    int getAnzahlFehler() const override { return getAnzahl(""); }
    /// The number of all records, whatever the filter.
    virtual int getAnzahl(const std::string& /*filter*/) const { return static_cast<int>(eintraege_.size()); }

    // Refers to the live list: a later report may move the records, so copy what must outlast it.
    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

private:
    void add(ErgebnisEintrag::Typ typ, const std::string& regel, const std::string& code, const IIdentifier& feld,
             const std::string& text) {
        // Filled by position, so this order must follow the members of ErgebnisEintrag. The code
        // comes first here but second in the parameters, and as both are strings, a swap would
        // still compile.
        eintraege_.push_back(
            {code, typ, regel, text, RtInternalIdentifier(feld.getPfad(), feld.getIndizes(), feld.getUsb())});
    }

    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace olvernrules_48_0
