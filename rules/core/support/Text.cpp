/*
 * Implements the byte-wise helpers for splitting, joining, replacing, trimming and converting
 * text. The trims share three functions that only narrow a `string_view`; the public ones copy the
 * result into a string of its own. No state is kept except the one empty string behind
 * `leererText`.
 */
#include "rules/core/support/Text.h"

#include <algorithm>
#include <cstdlib>

namespace olvernrules_48_0 {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view ohneAnfang(std::string_view text, std::string_view zeichen) {
    // When every byte is in `zeichen`, the search gives `npos`; the minimum turns that into the
    // text's length, as `substr` would throw on a start beyond the end.
    return text.substr(std::min(text.find_first_not_of(zeichen), text.size()));
}

std::string_view ohneEnde(std::string_view text, std::string_view zeichen) {
    const std::size_t letztes = text.find_last_not_of(zeichen);
    return letztes == npos ? text : text.substr(0, letztes + 1);
}

std::string_view ohneRand(std::string_view text, std::string_view zeichen) {
    // The end goes first: a text made of `zeichen` alone passes `ohneEnde` whole, and `ohneAnfang`
    // then empties it.
    return ohneAnfang(ohneEnde(text, zeichen), zeichen);
}

}  // namespace

void split(std::string_view text, char trenner, std::vector<std::string>& out) {
    for (std::size_t ende = text.find(trenner); ende != npos; ende = text.find(trenner)) {
        out.emplace_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    // The rest after the last separator is a part too, even when empty: "a;;b" gives "a", "" and
    // "b", and an empty text gives one empty part.
    out.emplace_back(text);
}

std::string join(const std::vector<std::string>& teile, std::string_view trenner) {
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) text += trenner;
        text += teile[i];
    }
    return text;
}

std::string join(const std::vector<std::string>& teile, char trenner) {
    return join(teile, std::string_view(&trenner, 1));
}

std::string replaceAll(std::string text, std::string_view suche, std::string_view ersatz) {
    // An empty `suche` would be found at every position without moving `rest` on, and the loop
    // would not end.
    std::size_t treffer = suche.empty() ? npos : text.find(suche);
    if (treffer == npos) return text;

    std::string ergebnis;
    ergebnis.reserve(text.size() + ersatz.size());
    std::size_t rest = 0;
    for (; treffer != npos; treffer = text.find(suche, rest)) {
        ergebnis.append(text, rest, treffer - rest).append(ersatz);
        // Searching goes on behind the hit in the source text, so hits don't overlap: "aaa" with
        // "aa" replaced by "b" becomes "ba".
        rest = treffer + suche.size();
    }
    ergebnis.append(text, rest);
    return ergebnis;
}

std::string replaceChars(std::string_view text, std::string_view zeichen, std::string_view ersatz) {
    std::string ergebnis;
    for (const char c : text) {
        if (contains(zeichen, c)) {
            ergebnis += ersatz;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

std::string replaceChar(std::string_view text, char alt, char neu) {
    std::string ergebnis(text);
    std::ranges::replace(ergebnis, alt, neu);
    return ergebnis;
}

bool istZiffernfolge(std::string_view text) {
    // `all_of` is true for an empty text, so that case needs its own test.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string trimLinks(std::string_view text, std::string_view zeichen) {
    return std::string(ohneAnfang(text, zeichen));
}

std::string trimRechts(std::string_view text, std::string_view zeichen) {
    return std::string(ohneEnde(text, zeichen));
}

std::string trim(std::string_view text, std::string_view zeichen) {
    return std::string(ohneRand(text, zeichen));
}

std::string trimStandard(std::string_view text) {
    return trim(text, " \t\n\v\f\r");
}

bool istNurLeerraum(std::string_view text) {
    // Each kind of character gets one pass: " \t\n" shrinks to nothing, but in "\n\t\n" the tab is
    // still enclosed when its turn comes, and it stays.
    for (const std::string_view zeichen : {" ", "\t", "\n", "\r"}) text = ohneRand(text, zeichen);
    return text.empty();
}

std::string ohneRandzeichen(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

std::size_t zaehleZeichen(std::string_view text, char zeichen) {
    return static_cast<std::size_t>(std::ranges::count(text, zeichen));
}

std::string toLower(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        // Bytes from 0x80 on stay as they are, which keeps UTF-8 sequences intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ergebnis;
}

long toLong(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

std::string toString(int wert) {
    return std::to_string(wert);
}

std::string toString(long wert) {
    return std::to_string(wert);
}

int indexOf(const std::vector<std::string>& liste, std::string_view text) {
    const auto treffer = std::find(liste.begin(), liste.end(), text);
    return treffer == liste.end() ? -1 : static_cast<int>(treffer - liste.begin());
}

const std::string& leererText() {
    // Static, so that the returned reference stays valid after the call.
    static const std::string leer;
    return leer;
}

}  // namespace olvernrules_48_0
