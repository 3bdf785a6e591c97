#include "rules/core/meta/ITableCache.h"

#include <algorithm>
#include <stdexcept>

#include <zlib.h>

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

std::string entpacke(const TabellenInfo& info) {
    std::string text(static_cast<std::size_t>(std::max(info.groesse, 0)), '\0');
    uLongf laenge = text.size();
    const int code = uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, info.daten, info.komprimierteGroesse);
    if (code != Z_OK || laenge != static_cast<uLongf>(info.groesse)) {
        throw std::runtime_error(std::to_string(code) + " != Z_OK || " + std::to_string(laenge) +
                                 " != static_cast<uLongf>(" + std::to_string(info.groesse) + ")");
    }
    return text;
}

std::vector<std::string> zellen(const std::string& zeile) {
    std::vector<std::string> ergebnis;
    split(zeile, ';', ergebnis);
    for (std::string& zelle : ergebnis) zelle = trimStandard(zelle);
    return ergebnis;
}

ITableCache::Tabelle liesTabelle(const TabellenInfo& info) {
    std::vector<std::string> zeilen;
    split(entpacke(info), '\n', zeilen);

    ITableCache::Tabelle tabelle;
    std::vector<std::vector<std::string>*> spalten;
    for (const std::string& name : zellen(zeilen.front())) spalten.push_back(&tabelle[name]);

    for (auto zeile = zeilen.begin() + 1; zeile != zeilen.end(); ++zeile) {
        if (zeile->empty()) continue;
        std::vector<std::string> werte = zellen(*zeile);
        if (werte.size() != spalten.size()) {
            throw std::runtime_error("Erroneous csv-file " + std::string(info.name) + " values " + *zeile +
                                     " do not correspond to header size " + std::to_string(spalten.size()));
        }
        for (std::size_t i = 0; i < werte.size(); ++i) spalten[i]->push_back(std::move(werte[i]));
    }
    return tabelle;
}

}  // namespace

ITableCache::ITableCache(const TabellenInfo* beschreibungen) {
    for (auto* info = beschreibungen; info->daten != nullptr; ++info) {
        tabellenNachName_.emplace(info->name, liesTabelle(*info));
    }
}

const ITableCache::Tabelle& ITableCache::getTabelle(const std::string& name) const {
    const auto tabelle = tabellenNachName_.find(name);
    if (tabelle == tabellenNachName_.end()) throw std::out_of_range("invalid map<K, T> key");
    return tabelle->second;
}

}  // namespace olvernrules_48_0
