#include "rules/checks/dates/DatumsMuster.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "rules/checks/dates/DatumsBestandteil.h"
#include "rules/checks/dates/Kalender.h"
#include "rules/core/support/PatternCache.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;

constexpr char TAG = DatumsBestandteil::TAG.buchstabe;
constexpr char MONAT = DatumsBestandteil::MONAT.buchstabe;
constexpr char JAHR = DatumsBestandteil::JAHR.buchstabe;
constexpr char STUNDE = DatumsBestandteil::STUNDE.buchstabe;
constexpr char MINUTE = 'm';
constexpr char SEKUNDE = 's';
constexpr std::string_view BUCHSTABEN = "dMyHms";

struct Token {
    std::string_view text;
    std::string_view ausdruck;
};

/// Of two tokens with the same letter, the longer comes first.
constexpr Token TOKENS[] = {
    {"MM", "([0-1][0-9])"},      {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"}, {"d", "([0-3]?[0-9])"},
    {JAHR_MUSTER, "([0-9]{4})"}, {"HH", "([0-2][0-9])"}, {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"},
};

std::string ohneApostrophe(const std::string& muster) {
    return replaceAll(muster, "'T'", "T");
}

/// The bytes of the character at `pos`; a byte that begins no valid sequence stands for itself.
std::string_view zeichenAn(std::string_view text, std::size_t pos) {
    std::size_t danach = pos;
    utf8Dekodiere(danach, text);
    return text.substr(pos, danach > pos && danach != std::string_view::npos ? danach - pos : 1);
}

bool istBuchstabe(std::string_view zeichen) {
    return zeichen.size() == 1 && contains(BUCHSTABEN, zeichen.front());
}

/// All that reading and writing need to know about a pattern.
struct Analyse {
    explicit Analyse(const std::string& muster)
        : regex(baueDatumRegex(muster)),
          bestandteile(ermittleBestandteile(muster)),
          trennzeichen(ermittleTrennzeichen(muster)) {}

    Regex regex;
    std::vector<char> bestandteile;
    std::vector<std::string> trennzeichen;
};

const Analyse& analysiere(const std::string& muster) {
    static PatternCache<Analyse> cache;
    return cache.get(muster);
}

std::vector<std::uint16_t> liesZahlen(const std::string& text, const Analyse& analyse) {
    RegexMatcher matcher(analyse.regex, text);
    if (!matcher.matches()) return {};

    std::vector<std::uint16_t> zahlen;
    zahlen.reserve(analyse.bestandteile.size());
    auto trenner = analyse.trennzeichen.begin();
    for (std::uint32_t i = 1; i < matcher.groupCount(); ++i) {
        const std::string_view gruppe = matcher.groupView(i);
        if (istZiffernfolge(gruppe)) {
            std::from_chars(gruppe.data(), gruppe.data() + gruppe.size(), zahlen.emplace_back());
        } else if (trenner == analyse.trennzeichen.end() || gruppe != *trenner++) {
            return {};
        }
    }
    return zahlen;
}

/// The numbers of a date, with those of 1970-01-01 00:00:00 for the parts it lacks.
struct Teile {
    explicit Teile(const DatumsWerte& werte) {
        for (const auto& [buchstabe, wert] : werte) {
            if (buchstabe == TAG) tag = wert;
            if (buchstabe == MONAT) monat = wert;
            if (buchstabe == JAHR) jahr = wert;
            if (buchstabe == STUNDE) stunde = wert;
            if (buchstabe == MINUTE) minute = wert;
            if (buchstabe == SEKUNDE) sekunde = wert;
        }
    }

    std::uint16_t tag = 1;
    std::uint16_t monat = 1;
    std::uint16_t jahr = STANDARD_JAHR;
    std::uint16_t stunde = 0;
    std::uint16_t minute = 0;
    std::uint16_t sekunde = 0;
};

std::int64_t wertDesTeils(const ptime& zeitpunkt, char buchstabe) {
    switch (buchstabe) {
        case TAG:
            return zeitpunkt.date().day();
        case MONAT:
            return zeitpunkt.date().month();
        case JAHR:
            return zeitpunkt.date().year();
        case STUNDE:
            return zeitpunkt.time_of_day().hours();
        case MINUTE:
            return zeitpunkt.time_of_day().minutes();
        default:
            return zeitpunkt.time_of_day().seconds();
    }
}

}  // namespace

std::vector<std::string> ermittleTrennzeichen(const std::string& muster) {
    const std::string text = ohneApostrophe(muster);
    std::vector<std::string> trennzeichen;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::string_view zeichen = zeichenAn(text, pos);
        if (!istBuchstabe(zeichen)) trennzeichen.emplace_back(zeichen);
        pos += zeichen.size();
    }
    return trennzeichen;
}

std::string ermittleTrenner(const std::string& muster) {
    const std::size_t pos = muster.find_first_not_of("dMy");
    return pos == std::string::npos ? std::string() : std::string(zeichenAn(muster, pos));
}

std::vector<char> ermittleBestandteile(const std::string& muster) {
    std::map<std::size_t, char> nachPosition;
    std::string gefunden;
    for (const Token& token : TOKENS) {
        const char buchstabe = token.text.front();
        const std::size_t pos = muster.find(token.text);
        if (pos == std::string::npos || contains(gefunden, buchstabe)) continue;
        gefunden += buchstabe;
        nachPosition.emplace(pos, buchstabe);
    }
    std::vector<char> bestandteile;
    for (const auto& [pos, buchstabe] : nachPosition) bestandteile.push_back(buchstabe);
    return bestandteile;
}

bool hatTagUndMonatOhneJahr(const std::string& muster) {
    return contains(muster, TAG) && contains(muster, MONAT) && !contains(muster, JAHR);
}

Regex baueDatumRegex(const std::string& muster) {
    const std::string text = ohneApostrophe(muster);
    std::string ausdruck;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::string_view zeichen = zeichenAn(text, pos);
        ausdruck += istBuchstabe(zeichen) ? zeichen : "(.)";
        pos += zeichen.size();
    }
    for (const Token& token : TOKENS) ausdruck = replaceAll(std::move(ausdruck), token.text, token.ausdruck);
    return Regex(ausdruck);
}

void ermittleWerte(const std::string& text, const std::string& muster, std::vector<std::uint16_t>& werte) {
    werte = liesZahlen(text, analysiere(muster));
}

DatumsWerte zerlegeDatum(const std::string& text, const std::string& muster) {
    const Analyse& analyse = analysiere(muster);
    const std::vector<std::uint16_t> zahlen = liesZahlen(text, analyse);
    DatumsWerte werte;
    if (zahlen.size() == analyse.bestandteile.size()) {
        for (std::size_t i = 0; i < zahlen.size(); ++i) werte.emplace(analyse.bestandteile[i], zahlen[i]);
    }
    return werte;
}

bool passtZumFormat(const std::string& text, const std::string& muster) {
    return !zerlegeDatum(text, muster).empty();
}

bool sindWerteGueltig(const DatumsWerte& werte) {
    const Teile teile(werte);
    return !erzeugeDatum(teile.tag, teile.monat, teile.jahr).is_not_a_date_time() &&
           !erzeugeUhrzeit(teile.stunde, teile.minute, teile.sekunde).is_not_a_date_time();
}

ptime erzeugeZeitpunkt(const DatumsWerte& werte) {
    const Teile teile(werte);
    // Named, so that the day is checked first whatever the compiler's order of arguments.
    const boost::gregorian::greg_day tag(teile.tag);
    const boost::gregorian::greg_month monat(teile.monat);
    return {boost::gregorian::date(teile.jahr, monat, tag),
            boost::posix_time::time_duration(teile.stunde, teile.minute, teile.sekunde)};
}

ptime parseDatum(const std::string& text, const std::string& muster) {
    return erzeugeZeitpunkt(zerlegeDatum(text, muster));
}

ptime parseDatumGeprueft(const std::string& text, const std::string& muster) {
    const DatumsWerte werte = zerlegeDatum(text, muster);
    if (werte.empty()) throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    if (!sindWerteGueltig(werte)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return erzeugeZeitpunkt(werte);
}

std::string formatiereDatum(const ptime& zeitpunkt, const std::string& muster) {
    const Analyse& analyse = analysiere(muster);
    const std::vector<std::string>& trennzeichen = analyse.trennzeichen;
    const auto zahl = [&](char buchstabe) { return std::to_string(wertDesTeils(zeitpunkt, buchstabe)); };

    std::string text;
    if (analyse.bestandteile.empty()) {
        text = join({zahl(TAG), zahl(MONAT), zahl(JAHR)}, trennzeichen.empty() ? std::string() : trennzeichen.front());
    }
    for (std::size_t i = 0; i < analyse.bestandteile.size(); ++i) {
        if (i > 0 && i <= trennzeichen.size()) text += trennzeichen[i - 1];
        const std::string ziffern = zahl(analyse.bestandteile[i]);
        if (ziffern.size() == 1) text += '0';
        text += ziffern;
    }
    if (!trennzeichen.empty() && muster.ends_with(trennzeichen.back())) text += trennzeichen.back();
    return text;
}

}  // namespace olvernrules_48_0
