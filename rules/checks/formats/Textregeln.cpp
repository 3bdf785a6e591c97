/*
 * Measures the length of a text against two bounds, reporting a violation through the context, and
 * orders two texts without regard to the case of a to z.
 */
#include "rules/checks/formats/Textregeln.h"

#include <algorithm>
#include <utility>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/formats/FormalerFehler.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

bool stehtVor(std::string_view a, std::string_view b) {
    // Bytes outside a to z stay as they are, so ä and Ä remain different. The cast to `signed
    // char` fixes the order on every platform: bytes from 0x80 up are negative and come before
    // ASCII.
    const auto gross = [](char c) { return static_cast<signed char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    return std::ranges::lexicographical_compare(a, b, {}, gross, gross);
}

}  // namespace

int pruefeTextlaenge(FormatPruefKontext& kontext, int minLaenge, int maxLaenge) {
    // Counts characters and not bytes, so Müller has six although it takes seven bytes in UTF-8.
    const auto laenge = utf8Length(kontext.getWert());
    if (std::cmp_less(laenge, minLaenge)) {
        auto text = katalogText(RuntimeFormalErrorEnum::stringZuKurz, {{platzhalter::minLength, toString(minLaenge)}});
        return meldeFormalenFehler(errorkey::stringZuKurz, std::move(text), kontext);
    }
    if (maxLaenge >= 1 && std::cmp_greater(laenge, maxLaenge)) {
        auto text = katalogText(RuntimeFormalErrorEnum::stringZuLang, {{platzhalter::maxLength, toString(maxLaenge)}});
        return meldeFormalenFehler(errorkey::stringZuLang, std::move(text), kontext);
    }
    return pruefergebnis::gueltig;
}

int vergleicheOhneSchreibweise(std::string_view a, std::string_view b) {
    if (stehtVor(a, b)) return -1;
    // When neither text comes before the other, they differ in case at most: Meier and MEIER give
    // 0.
    return stehtVor(b, a) ? 1 : 0;
}

}  // namespace olvernrules_48_0
