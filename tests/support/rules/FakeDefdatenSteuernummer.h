#pragma once

#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/support/IDefdatenSteuernummer.h"

namespace olvernrules_48_0::test {

struct FakeFormatierung final : IFormatierung {
    FakeFormatierung(int amt, int bezirk, int nummer, std::array<std::string, 4> texte)
        : finanzamtStellen(amt), bezirkStellen(bezirk), nummerStellen(nummer), trenner(std::move(texte)) {}

    int getStellen1() const override { return bezirkStellen; }
    int getStellen2() const override { return finanzamtStellen; }
    int getStellen3() const override { return 0; }
    int getStellen4() const override { return nummerStellen; }
    const std::string& getTrenner1() const override { return trenner[0]; }
    const std::string& getTrenner2() const override { return trenner[1]; }
    const std::string& getTrenner3() const override { return trenner[2]; }
    const std::string& getTrenner4() const override { return trenner[3]; }

    int finanzamtStellen;
    int bezirkStellen;
    int nummerStellen;
    std::array<std::string, 4> trenner;
};

struct FakeVerfahren final : IPruefziffernverfahrenDefinition {
    FakeVerfahren(std::string n, std::vector<int> f, std::vector<int> s = {})
        : name(std::move(n)), faktoren(std::move(f)), summanden(std::move(s)) {}

    const std::string& getVerfahren() const override { return name; }
    const std::vector<int>& getZahlenfolge1() const override { return faktoren; }
    const std::vector<int>& getZahlenfolge2() const override { return summanden; }

    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

/// Tax-office data for a few states, with one of each check-digit method. Tests change the fields as they need.
struct FakeDefdatenSteuernummer final : IDefdatenSteuernummer {
    const IFormatierung& getFormatierung(int land) override {
        if (!layouts.contains(land)) throw std::runtime_error("unknown state");
        return layouts.at(land);
    }
    bool isBundesfinanzamtsnummer(int nummer) override { return finanzaemter.contains(nummer); }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt, int bezirk) override {
        verfahrenGefragtFuer = {land, finanzamt, bezirk};
        return verfahren.contains(land) ? verfahren.at(land) : elferVerfahren;
    }
    std::string getLandeskuerzel(int /*land*/) override { return {}; }
    const NegativListe& getListe(int land) override { return negativlisten[land]; }
    bool isLaenderkuerzel(const std::string& text) override { return kuerzel.contains(text); }
    bool weitereAbfrage(int nummer) override { return weitereFinanzaemter.contains(nummer); }

    std::map<int, FakeFormatierung> layouts{
        {11, {2, 3, 4, {"", "/", "/", ""}}}, {21, {2, 3, 4, {"", " ", " ", ""}}},  {22, {2, 3, 4, {"", "/", "/", ""}}},
        {24, {2, 3, 4, {"", " ", " ", ""}}}, {26, {2, 3, 4, {"0", " ", " ", ""}}}, {27, {2, 3, 4, {"", "/", "/", "/"}}},
        {28, {2, 3, 4, {"", "", "/", ""}}},  {51, {3, 4, 3, {"", "/", "/", ""}}},  {91, {3, 3, 4, {"", "/", "/", ""}}},
    };
    std::map<int, FakeVerfahren> verfahren{
        {27, {"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}}},
        {28, {"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}},
        {51, {"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}}},
    };
    /// For every state that `verfahren` lacks.
    FakeVerfahren elferVerfahren{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
    std::map<int, NegativListe> negativlisten{{91, {{"9181", "no full match"}, {"[0-9]{5}999.*", ""}}}};
    std::set<int> finanzaemter{1121, 2129, 2613, 2722, 2893, 5133, 9181};
    std::set<int> weitereFinanzaemter;
    std::set<std::string> kuerzel{"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                  "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

    /// State, tax office and district of the last `getPruefziffernverfahren`.
    std::array<int, 3> verfahrenGefragtFuer{};
};

}  // namespace olvernrules_48_0::test
