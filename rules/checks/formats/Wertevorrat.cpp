#include "rules/checks/formats/Wertevorrat.h"

#include <stdexcept>
#include <utility>

#include "rules/core/meta/FormatInfo.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

using Liste = Wertevorrat::Liste;

const Liste& spalteVon(const Wertevorrat::Tabelle& tabelle, const std::string& name) {
    const auto spalte = tabelle.find(name);
    if (spalte == tabelle.end()) throw std::out_of_range("invalid map<K, T> key");
    return spalte->second;
}

void verlangeLaenge(const Liste& liste, std::size_t laenge) {
    if (liste.size() < laenge) throw std::out_of_range("invalid vector subscript");
}

const std::string& sucheOder(const std::map<std::string, std::string>& texte, const std::string& schluessel,
                             const std::string& ersatz) {
    const auto eintrag = texte.find(schluessel);
    return eintrag == texte.end() ? ersatz : eintrag->second;
}

}  // namespace

Liste liesTextListe(const char* const* texte) {
    Liste liste;
    for (; texte != nullptr && *texte != nullptr; ++texte) liste.emplace_back(*texte);
    return liste;
}

Wertevorrat::Wertevorrat(const EnumerationFormatInfo& info)
    : oberflaechenwerte_(liesTextListe(info.oberflaechenwerte)) {
    setzeWerte(liesTextListe(info.werte));
    for (std::size_t i = 0; i < werte_.size() && i < oberflaechenwerte_.size(); ++i) {
        verbinde(werte_[i], oberflaechenwerte_[i]);
    }
    if (info.kategorien != nullptr) {
        liesKategorieTexte(liesTextListe(info.kategorien), liesTextListe(info.kategorieTexte));
    }
}

Wertevorrat::Wertevorrat(const TabellenEnumerationFormatInfo& info, const Tabelle& tabelle)
    : tabelle_(&tabelle), schluesselSpalte_(info.schluesselSpalte) {
    setzeWerte(spalteVon(tabelle, schluesselSpalte_));
    // The columns that describe the values are named after the key column.
    for (const auto& [name, spalte] : tabelle) {
        if (name.starts_with(schluesselSpalte_)) verlangeLaenge(spalte, werte_.size());
    }
    gruppiereZeilen(liesTextListe(info.kategorieSpalten));
    liesAnzeigeSpalte();
}

void Wertevorrat::setzeWerte(Liste werte) {
    werte_ = std::move(werte);
    for (std::size_t i = 0; i < werte_.size(); ++i) positionen_.emplace(werte_[i], i);
}

bool Wertevorrat::verbinde(const std::string& wert, const std::string& oberflaechenwert) {
    nachIntern_.emplace(oberflaechenwert, wert);
    return zurDarstellung_.emplace(wert, oberflaechenwert).second;
}

void Wertevorrat::liesKategorieTexte(const Liste& kategorien, const Liste& texte) {
    verlangeLaenge(texte, werte_.size() * kategorien.size());
    auto text = texte.begin();
    for (const auto& wert : werte_) {
        for (const auto& kategorie : kategorien) kategorieTexte_[wert][kategorie] = *text++;
    }
}

void Wertevorrat::gruppiereZeilen(const Liste& kategorieSpalten) {
    for (std::size_t zeile = 0; zeile < werte_.size(); ++zeile) {
        Liste kategorien;
        for (const auto& name : kategorieSpalten) {
            const Liste& spalte = spalteVon(*tabelle_, name);
            verlangeLaenge(spalte, zeile + 1);
            kategorien.push_back(spalte[zeile]);
        }
        werteNachKategorien_[std::move(kategorien)].push_back(werte_[zeile]);
    }
}

void Wertevorrat::liesAnzeigeSpalte() {
    const auto spalte = tabelle_->find(schluesselSpalte_ + "_Display");
    hatAnzeigeSpalte_ = spalte != tabelle_->end();
    if (!hatAnzeigeSpalte_) return;

    const auto& [name, anzeige] = *spalte;
    if (anzeige.size() != werte_.size()) {
        throw std::invalid_argument("Inconsistent table for columns " + schluesselSpalte_ + " and " + name);
    }
    for (std::size_t zeile = 0; zeile < werte_.size(); ++zeile) {
        if (verbinde(werte_[zeile], anzeige[zeile])) oberflaechenwerte_.push_back(anzeige[zeile]);
    }
}

bool Wertevorrat::enthaelt(const std::string& wert, bool alsOberflaechenwert) const {
    if (alsOberflaechenwert && !zurDarstellung_.empty()) return indexOf(oberflaechenwerte_, wert) >= 0;
    return positionen_.contains(wert);
}

std::size_t Wertevorrat::position(const std::string& wert) const {
    const auto eintrag = positionen_.find(wert);
    return eintrag == positionen_.end() ? werte_.size() : eintrag->second;
}

const std::string& Wertevorrat::konvertiere(const std::string& wert, bool zurDarstellung) const {
    return sucheOder(zurDarstellung ? zurDarstellung_ : nachIntern_, wert, wert);
}

const std::string& Wertevorrat::spaltenWert(const std::string& wert, const std::string& spalte) const {
    if (tabelle_ == nullptr) {
        const auto texte = kategorieTexte_.find(wert);
        return texte == kategorieTexte_.end() ? leererText() : sucheOder(texte->second, spalte, leererText());
    }
    const std::size_t zeile = position(wert);
    const auto eintraege = tabelle_->find(schluesselSpalte_ + "." + spalte);
    return zeile == werte_.size() || eintraege == tabelle_->end() ? leererText() : eintraege->second[zeile];
}

void Wertevorrat::sammleNachKategorien(std::set<std::string>& out, const Liste& kategorien) const {
    const auto gruppe = werteNachKategorien_.find(kategorien);
    if (gruppe != werteNachKategorien_.end()) out.insert(gruppe->second.begin(), gruppe->second.end());
}

}  // namespace olvernrules_48_0
