#include "generated/SpezRechtListe/SpezRechtListe.h"

#include "generated/common/Formate.h"

namespace ulvo_spezrechtliste_3 {

using namespace olvernrules_48_0;
using namespace ulvo::generated;

namespace {

constexpr ContainerInfo container[] = {
    {"/SpezRechtListe", 1},
    {"/SpezRechtListe/Suchkriterien"},
    {"/SpezRechtListe/Suchkriterien/AntragsDatum"},
    {},
};

constexpr const char* statusWerte[] = {"abgelaufen", "abgelehnt", "genehmigt",  "ignoriert",
                                       "offen",      "veraltet",  "widerrufen", nullptr};
constexpr FormatInfo status{EnumerationFormatInfo{
    .fehlertext =
        "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte "
        R"("abgelaufen", "abgelehnt", "genehmigt", "ignoriert", "offen", "veraltet" und "widerrufen" erlaubt.)",
    .werte = statusWerte,
}};

/// A date and a time of day, with optional fraction and time zone.
constexpr FormatInfo zeitpunkt{StringFormatInfo{
    .maxLaengePruefung = 99999,
    .minLaenge = 20,
    .maxLaenge = 99999,
    .muster = R"re(-?([1-9][0-9]{3,}|0[0-9]{3})-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01]))re"
              R"re(T(([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9](\.[0-9]+)?|(24:00:00(\.0+)?)))re"
              R"re((Z|(\+|-)((0[0-9]|1[0-3]):[0-5][0-9]|14:00))?)re",
    .fehlertext = "Das Feld '$Feld$' enthält einen ungültigen Wert.",
}};

constexpr unsigned maxKriterien = 99999;

constexpr FeldInfo felder[] = {
    feld(0, "/SpezRechtListe/Suchkriterien/DateninhaberIdNr", format::idNr, maxKriterien),
    feld(1, "/SpezRechtListe/Suchkriterien/AntragsStatus", status, maxKriterien),
    feld(2, "/SpezRechtListe/Suchkriterien/DateninhaberOrdnungsbegriff", format::ordnungsbegriff),
    feld(3, "/SpezRechtListe/Suchkriterien/AntragsDatum/Von", zeitpunkt),
    feld(4, "/SpezRechtListe/Suchkriterien/AntragsDatum/Bis", zeitpunkt),
    {},
};

}  // namespace

constexpr Regelwerk regelwerk{datenart("SpezRechtListe", "3", "3.0"), container, felder};

ZIBO_DEFINE_VALIDATOR(ulvo_spezrechtliste_3)

}  // namespace ulvo_spezrechtliste_3
