#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "host/api/IDefdatenService.h"

namespace ulvo::test {

/// Knows the states and tax offices in its members and nothing about tax numbers.
struct FakeDefdatenService : plugin2::iface::IDefdatenService {
    bool isBundesfinanzamtsnummer(int finanzamtsnummer) override { return finanzaemter.contains(finanzamtsnummer); }
    std::string getLandeskuerzel(int land) override { return laender.contains(land) ? laender.at(land) : ""; }
    plugin2::iface::ISteuernummerFormatierung* getFormatierung(int /*land*/) override { return nullptr; }
    plugin2::iface::IPruefziffernverfahren* getPruefziffernverfahren(int /*land*/, int /*finanzamtsnummer*/,
                                                                     int /*bezirk*/) override {
        return nullptr;
    }
    NegativListe getListe(int /*land*/) override { return {}; }
    bool isLaenderkuerzel(const std::string& kuerzel) override {
        return std::ranges::any_of(laender, [&](const auto& land) { return land.second == kuerzel; });
    }
    bool weitereAbfrage(int /*finanzamtsnummer*/) override { return false; }

    std::map<int, std::string> laender{{11, "BE"}, {91, "BY"}};
    std::set<int> finanzaemter{1113, 9198};
};

}  // namespace ulvo::test
