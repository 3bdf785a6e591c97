#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/checks/formats/FormatEigenschaften.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/checks/formats/Wertevorrat.h"

namespace olvernrules_48_0 {

struct OffeneEnumerationFormatInfo;
struct StringFormatInfo;

/// The format of every text field: plain texts, closed and open enumerations, and enumerations over a lookup table.
class FormatDefinitionString final : public IFormatDefinition {
public:
    explicit FormatDefinitionString(const StringFormatInfo& info);
    explicit FormatDefinitionString(const EnumerationFormatInfo& info);
    /// The listed values are only suggestions.
    explicit FormatDefinitionString(const OffeneEnumerationFormatInfo& info);
    /// The cache must outlive the format.
    FormatDefinitionString(const TabellenEnumerationFormatInfo& info, const ITableCache& tabellen);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override { return eigenschaften_.finde(schluessel); }
    int getFormatArt() const override { return formatart::string; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    /// A closed enumeration orders by its list, everything else alphabetically without regard to case.
    int vergleiche(const std::string& a, const std::string& b) const override;

    /// The field's values are not even looked at.
    bool isOhneWertpruefung() const { return ohneWertpruefung_; }
    /// The lengths that the meta data reports, which need not be those that `check` enforces.
    unsigned getMinLaenge() const { return gemeldeteMinLaenge_; }
    unsigned getMaxLaenge() const { return gemeldeteMaxLaenge_; }
    /// The field's own error text, or else the catalogue's text for a value outside an enumeration.
    void getFehlertext(std::string& out) const;
    /// The value's text in a category or further table column; "" when there is none.
    const std::string& getTabellenWert(const std::string& wert, const std::string& spalte) const;
    /// Adds the values whose table rows hold exactly these entries in the category columns.
    void getKategorieWerte(std::set<std::string>& out, const std::vector<std::string>& kategorien) const;

private:
    static constexpr int unbegrenzt = -1;

    void setzeGrundeigenschaften(const char* feldtyp);
    void setzeEnumerationsEigenschaften();
    /// The text to report when the value fits neither pattern nor enumeration; nothing when it does.
    std::optional<std::string> pruefeInhalt(const FormatPruefKontext& kontext) const;

    int minLaenge_ = unbegrenzt;
    int maxLaenge_ = unbegrenzt;
    unsigned gemeldeteMinLaenge_ = static_cast<unsigned>(unbegrenzt);
    unsigned gemeldeteMaxLaenge_ = static_cast<unsigned>(unbegrenzt);
    std::string muster_;
    std::string fehlertext_;
    bool zeilenumbruecheErlaubt_ = false;
    bool ohneWertpruefung_ = false;
    Wertevorrat vorrat_;  ///< Empty for a plain text and for an open enumeration.
    FormatEigenschaften eigenschaften_;
};

}  // namespace olvernrules_48_0
