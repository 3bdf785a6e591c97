#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/checks/formats/FormatEigenschaften.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/core/values/RationalNumber.h"

namespace olvernrules_48_0 {

struct ZahlFormatInfo;

/// The format of plain numbers and of money amounts, which differ in the wording of their messages.
class FormatDefinitionZahl final : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormatInfo& info);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override { return eigenschaften_.finde(schluessel); }
    std::string getNullwert(const IMetaDataValidierung* meta,
                            const DarstellungsEinstellungen& einstellungen) const override;
    int getFormatArt() const override { return formatart::zahl; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;

    bool isNegativErlaubt() const { return negativErlaubt_; }

private:
    enum class Befund;
    /// A bound of the value, and how the record writes it.
    struct Grenze {
        std::string text;  ///< "" for no bound.
        RationalNumber wert;
    };

    // Each answers the first fault that it finds, and counts on those above it having found none.
    static std::optional<Befund> pruefeZeichen(const std::string& wert, char trenner);
    std::optional<Befund> pruefeVorzeichen(const std::string& wert, bool istNull) const;
    std::optional<Befund> pruefeStellen(const std::string& wert, char trenner) const;
    std::optional<Befund> pruefeGrenzen(const std::string& wert, const RationalNumber& zahl, char trenner) const;

    int melde(Befund befund, FormatPruefKontext& kontext) const;
    std::string meldungstext(int runtimeFormalError, char trenner) const;
    int formtextFuerZahl() const;
    bool istGanzzahlig() const { return nachkommastellen_ == 0 && maxNachkommastellen_ < 1; }
    bool hatFesteNachkommastellen() const;

    bool negativErlaubt_;
    bool nullErlaubt_;
    bool fuehrendeNullenErlaubt_;
    bool geldbetrag_;
    // In these five, -1 means not given.
    int maxVorkommastellen_;
    int nachkommastellen_;
    int maxNachkommastellen_;
    int minLaenge_;
    int maxLaenge_;
    Grenze minimum_;
    Grenze maximum_;
    /// The number with its decimal places, for a point and for a comma; "" when their count is free.
    std::array<std::string, 2> nachkommaMuster_;
    std::string nullen_;  ///< One for each decimal place, when their count is fixed.
    FormatEigenschaften eigenschaften_;
};

}  // namespace olvernrules_48_0
