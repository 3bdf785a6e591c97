#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/core/meta/ITableCache.h"
#include "rules/core/meta/Schluessel.h"

namespace olvernrules_48_0 {

struct EnumerationFormatInfo;
struct TabellenEnumerationFormatInfo;

/// The values of a closed enumeration, listed in the field record or taken from a lookup table, with their display
/// values and categories. Immutable.
class Wertevorrat {
public:
    using Liste = std::vector<std::string>;
    using Tabelle = ITableCache::Tabelle;

    /// No values.
    Wertevorrat() = default;
    /// Throws `std::out_of_range` when there are too few category texts.
    explicit Wertevorrat(const EnumerationFormatInfo& info);
    /// Borrows the table. Throws `std::out_of_range` when a column is missing or too short, and
    /// `std::invalid_argument` when the display column is longer than the key column.
    Wertevorrat(const TabellenEnumerationFormatInfo& info, const Tabelle& tabelle);

    /// In the given order, repeats included.
    const Liste& werte() const { return werte_; }
    const Liste& oberflaechenwerte() const { return oberflaechenwerte_; }
    const KategorieTexte& kategorieTexte() const { return kategorieTexte_; }
    /// Whether the table has a display column, even one without rows.
    bool hatAnzeigeSpalte() const { return hatAnzeigeSpalte_; }

    /// With `alsOberflaechenwert`, the display values count in place of the values, provided there are any.
    bool enthaelt(const std::string& wert, bool alsOberflaechenwert) const;
    /// Where the value first stands in `werte`; behind the last for a stranger.
    std::size_t position(const std::string& wert) const;
    /// The value's other form, or the value itself when it has none.
    const std::string& konvertiere(const std::string& wert, bool zurDarstellung) const;
    /// The value's text in a category or further table column; "" when there is none.
    const std::string& spaltenWert(const std::string& wert, const std::string& spalte) const;
    /// Adds the values whose table rows hold exactly these entries in the category columns.
    void sammleNachKategorien(std::set<std::string>& out, const Liste& kategorien) const;

private:
    void setzeWerte(Liste werte);
    /// Whether the value had no display value yet.
    bool verbinde(const std::string& wert, const std::string& oberflaechenwert);
    void liesKategorieTexte(const Liste& kategorien, const Liste& texte);
    void gruppiereZeilen(const Liste& kategorieSpalten);
    void liesAnzeigeSpalte();

    Liste werte_;
    std::unordered_map<std::string, std::size_t> positionen_;
    Liste oberflaechenwerte_;
    std::map<std::string, std::string> zurDarstellung_;
    std::map<std::string, std::string> nachIntern_;
    KategorieTexte kategorieTexte_;

    const Tabelle* tabelle_ = nullptr;
    std::string schluesselSpalte_;
    bool hatAnzeigeSpalte_ = false;
    std::map<Liste, Liste> werteNachKategorien_;
};

/// The texts of a record's null-terminated array; none for a null array.
std::vector<std::string> liesTextListe(const char* const* texte);

}  // namespace olvernrules_48_0
