/*
 * Collects the findings of a validation run in memory so that tests can compare them. Each add
 * method packs its arguments into one Befund, with the field rendered as text, and appends it to
 * one shared vector. The codes and the number of errors are worked out from that vector on every
 * call, so there is no counter to keep in step. Nothing here clears the vector, so several runs on
 * one object pile up.
 */
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "rules/core/support/IErgebnis.h"
#include "tests/support/rules/FakeDaten.h"

namespace olvernrules_48_0::test {

struct Befund {
    enum class Art { Fehler, Hinweis, Info };

    std::string regel;
    std::string code;
    std::string feld;  ///< as `FakeDaten::beschreibe` writes it: "/Kopf/Name[1,1]"
    std::string text;
    Art art = Art::Fehler;

    // Compares all five members, so an expected value that leaves out art stands for a Fehler.
    bool operator==(const Befund&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Befund& befund) {
        return out << "{" << befund.regel << ", " << befund.code << ", " << befund.feld << ", " << befund.text
                   << ", Art " << static_cast<int>(befund.art) << "}";
    }
};

/// Keeps every finding in the order of arrival.
class RecordingErgebnis : public IErgebnis {
public:
    std::vector<Befund> befunde;

    std::vector<std::string> codes() const {
        std::vector<std::string> result;
        for (const Befund& befund : befunde) result.push_back(befund.code);
        return result;
    }

    void addInfo(const std::string& regel, const std::string& code, const IIdentifier& feld,
                 const std::string& text) override {
        befunde.push_back({regel, code, FakeDaten::beschreibe(feld), text, Befund::Art::Info});
    }
    void addHinweis(const std::string& regel, const std::string& code, const IIdentifier& feld,
                    const std::string& text) override {
        befunde.push_back({regel, code, FakeDaten::beschreibe(feld), text, Befund::Art::Hinweis});
    }
    void addFehler(const std::string& regel, const std::string& code, const IIdentifier& feld,
                   const std::string& text) override {
        befunde.push_back({regel, code, FakeDaten::beschreibe(feld), text, Befund::Art::Fehler});
    }
    int getAnzahlFehler() const override {
        // Hinweis and Info do not count: Fehler, Hinweis, Fehler gives 2.
        return static_cast<int>(std::ranges::count(befunde, Befund::Art::Fehler, &Befund::art));
    }
};

}  // namespace olvernrules_48_0::test
