/*
 * Describes one data kind as constant tables: containers, fields with their formats, and rules
 * with a code, a main field and a message. The parts build on one another, from formats to fields,
 * from fields to rules and from rules to the lists that `regelwerk` ties together. A rule's
 * `erfuellt` answers true when the data is in order. Rules point to fields and lists point to
 * rules, which works in constant expressions because all of them have static storage at namespace
 * scope.
 */
#include "generated/SpezRechtAntrag/SpezRechtAntrag.h"

#include "generated/common/Auswertung.h"
#include "generated/common/Formate.h"
#include "rules/checks/dates/Teilbekanntheit.h"

namespace ulvo_spezrechtantrag_3 {

using namespace olvernrules_48_0;
using namespace ulvo::generated;

namespace {

// The root container has to stay first, because `jeContainer` refers to it by index 0.
constexpr ContainerInfo container[] = {
    {"/SpezRechtAntrag", 1},
    {"/SpezRechtAntrag/Veranlagungszeitraum"},
    {"/SpezRechtAntrag/Veranlagungszeitraum/Veranlagungsjahre"},
    {"/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne"},
    {},
};

constexpr char isoDatum[] = "yyyy-MM-dd";

// Differs from `tag` in admitting partly known dates, which is why KVT_Antrag_005 compares the
// earliest possible date and not a single exact one.
constexpr FormatInfo geburtstag{DatumFormatInfo{
    .muster = isoDatum, .zusatzPruefung = true, .teilbekanntheit = static_cast<int>(Teilbekanntheit::MonatOptional)}};
constexpr FormatInfo tag{DatumFormatInfo{.muster = isoDatum, .zusatzPruefung = true}};
constexpr FormatInfo jahr{DatumFormatInfo{.muster = "yyyy", .zusatzPruefung = true}};
// KVT_Antrag_008 and KVT_Antrag_009 compare the field's text with these same two words, so a
// change here has to be made there as well.
constexpr FormatInfo jaNein{JaNeinFormatInfo{.wertWahr = "true", .wertFalsch = "false"}};

// Gives every field of this data kind the form line number "0". A field has one row unless
// `maxZeile` says otherwise, which only `Jahr` does, with 5.
constexpr FeldInfo antragsFeld(int nummer, const char* pfad, const FormatInfo& format, unsigned maxZeile = 1) {
    FeldInfo zeile = feld(nummer, pfad, format, maxZeile);
    zeile.vordruckZeilennummer = "0";
    return zeile;
}

constexpr FeldInfo IdNr = antragsFeld(0, "/SpezRechtAntrag/DateninhaberIdNr", format::idNr);
constexpr FeldInfo Geburtstag = antragsFeld(1, "/SpezRechtAntrag/DateninhaberGeburtstag", geburtstag);
constexpr FeldInfo Recht = antragsFeld(2, "/SpezRechtAntrag/Recht", format::recht);
constexpr FeldInfo GueltigBis = antragsFeld(3, "/SpezRechtAntrag/GueltigBis", tag);
constexpr FeldInfo Ordnungsbegriff =
    antragsFeld(4, "/SpezRechtAntrag/DateninhaberOrdnungsbegriff", format::ordnungsbegriff);
constexpr FeldInfo Mail = antragsFeld(5, "/SpezRechtAntrag/DatenabruferMail", format::mail);
constexpr FeldInfo Benachrichtigung = antragsFeld(6, "/SpezRechtAntrag/UFNBenachrichtigungDA", jaNein);
constexpr FeldInfo Unbeschraenkt = antragsFeld(7, "/SpezRechtAntrag/Veranlagungszeitraum/Unbeschraenkt", jaNein);
constexpr FeldInfo Jahr = antragsFeld(8, "/SpezRechtAntrag/Veranlagungszeitraum/Veranlagungsjahre/Jahr", jahr, 5);
constexpr FeldInfo Von = antragsFeld(9, "/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne/Von", jahr);
constexpr FeldInfo Bis = antragsFeld(10, "/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne/Bis", jahr);

// The entries stand in the order of their numbers: `Jahr` has number 8 and index 8. A field
// inserted in the middle shifts both for those after it.
constexpr FeldInfo felder[] = {
    IdNr, Geburtstag, Recht, GueltigBis, Ordnungsbegriff, Mail, Benachrichtigung, Unbeschraenkt, Jahr, Von, Bis, {}};

using enum Vergleichsoperator;

// `pflichtfeld` builds a whole rule from path, code and message. The rules with a condition of
// their own spell out `erfuellt` instead.
constexpr Regel KVT_Antrag_001 = pflichtfeld<IdNr>("/SpezRechtAntrag/KVT_Antrag_001", "KVT1001",
                                                   "$DateninhaberIdNr@-2@1@1$: Das Feld muss angegeben sein.");

constexpr Regel KVT_Antrag_002 = pflichtfeld<Geburtstag>(
    "/SpezRechtAntrag/KVT_Antrag_002", "KVT1002", "$DateninhaberGeburtstag@-2@1@1$: Das Feld muss angegeben sein.");

constexpr Regel KVT_Antrag_003 =
    pflichtfeld<Recht>("/SpezRechtAntrag/KVT_Antrag_003", "KVT1003", "$Recht@-2@1@1$: Das Feld muss angegeben sein.");

constexpr Regel KVT_Antrag_005{
    .pfad = "/SpezRechtAntrag/KVT_Antrag_005",
    .code = "KVT1005",
    .hauptfeld = &Geburtstag,
    .erfuellt =
        [](const Auswertung& a) {
            // The comparison is negated, so a birthday equal to today already breaks the rule and
            // yesterday is the latest that passes.
            return a.nicht(a.fruehestesDatum<Geburtstag>(isoDatum), GROESSER_GLEICH, a.heute());
        },
    .meldung = "$DateninhaberGeburtstag@-2@1@1$: Das Datum muss in der Vergangenheit liegen.",
};

constexpr Regel KVT_Antrag_006{
    .pfad = "/SpezRechtAntrag/KVT_Antrag_006",
    .code = "KVT1006",
    .hauptfeld = &GueltigBis,
    .erfuellt =
        [](const Auswertung& a) {
            // An empty field passes here, because KVT_Antrag_012 reports it. Today's date fails,
            // tomorrow's is the first that passes.
            return a.einerLeer<GueltigBis>() || a.nicht(a.datum<GueltigBis>(), KLEINER_GLEICH, a.heute());
        },
    .meldung = "$GueltigBis@-2@1@1$: Das Datum muss in der Zukunft liegen.",
};

constexpr Regel KVT_Antrag_007{
    .pfad = "/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne/KVT_Antrag_007",
    .code = "KVT1007",
    .hauptfeld = &Von,
    .erfuellt =
        [](const Auswertung& a) {
            // Only a complete span is compared, so a missing `Von` or `Bis` passes. 2021 to 2021
            // is accepted, 2022 to 2021 is not.
            return a.einerLeer<Von, Bis>() || a.nicht(a.datum<Von>(), GROESSER, a.datum<Bis>());
        },
    .meldung = "Das im Feld '$Von@-2@1@1$' angegebene Jahr liegt nach dem im Feld '$Bis@-2@1@1$' angegebenen Jahr.",
};

constexpr Regel KVT_Antrag_008{
    .pfad = "/SpezRechtAntrag/Veranlagungszeitraum/KVT_Antrag_008",
    .code = "KVT1008",
    .hauptfeld = &Unbeschraenkt,
    .erfuellt =
        [](const Auswertung& a) {
            // Reads as an implication: only the text "true" demands that all three period fields
            // are empty. With "true" the year 2020 in `Jahr` breaks the rule, with "false" it
            // passes. An empty `Unbeschraenkt` is left to KVT_Antrag_011.
            return a.einerLeer<Unbeschraenkt>() || a.nicht(a.text<Unbeschraenkt>(), GLEICH, "true") ||
                   a.alleLeer<Jahr, Von, Bis>();
        },
    .meldung = "Es wurden Angaben zu Veranlagungszeiträumen gemacht, obwohl das Recht unbeschränkt gelten soll.",
};

constexpr Regel KVT_Antrag_009{
    .pfad = "/SpezRechtAntrag/Veranlagungszeitraum/KVT_Antrag_009",
    .code = "KVT1009",
    .hauptfeld = &Jahr,
    .erfuellt =
        [](const Auswertung& a) {
            // The reverse of KVT_Antrag_008: only "false" demands a period, and one filled field
            // is enough, so `Von` alone satisfies this rule.
            return a.einerLeer<Unbeschraenkt>() || a.nicht(a.text<Unbeschraenkt>(), GLEICH, "false") ||
                   a.einerNichtLeer<Jahr, Von, Bis>();
        },
    .meldung =
        "Es wurden keine Angaben zu Veranlagungszeiträumen gemacht, obwohl das Recht nicht unbeschränkt gelten soll.",
};

// Broken as soon as both kinds of period are touched: `Jahr` together with `Von` is a conflict
// even without `Bis`. If all three are empty the rule holds, and KVT_Antrag_009 decides whether a
// period is needed.
constexpr Regel KVT_Antrag_010{
    .pfad = "/SpezRechtAntrag/Veranlagungszeitraum/KVT_Antrag_010",
    .code = "KVT1010",
    .hauptfeld = &Jahr,
    .erfuellt = [](const Auswertung& a) { return a.alleLeer<Von, Bis>() || a.alleLeer<Jahr>(); },
    .meldung = R"("Veranlagungsjahre" und "Zeitspanne" dürfen nicht gleichzeitig angegeben werden.)",
};

constexpr Regel KVT_Antrag_011 =
    pflichtfeld<Unbeschraenkt>("/SpezRechtAntrag/Veranlagungszeitraum/KVT_Antrag_011", "KVT1011",
                               "Bitte machen Sie eine Angabe im Feld '$Unbeschraenkt@-2@1@1$'.");

constexpr Regel KVT_Antrag_012 = pflichtfeld<GueltigBis>("/SpezRechtAntrag/KVT_Antrag_012", "KVT1012",
                                                         "Bitte machen Sie eine Angabe im Feld '$GueltigBis@-2@1@1$'.");

// Holds the five rules made by `pflichtfeld`, while those with a condition of their own are in
// `jeAntrag`. A new rule becomes part of `regelwerk` only through one of these lists.
constexpr const Regel* ohneKontext[] = {&KVT_Antrag_001, &KVT_Antrag_002, &KVT_Antrag_003, &KVT_Antrag_012,
                                        &KVT_Antrag_011};
constexpr const Regel* jeAntrag[] = {&KVT_Antrag_005, &KVT_Antrag_006, &KVT_Antrag_008,
                                     &KVT_Antrag_009, &KVT_Antrag_010, &KVT_Antrag_007};
// The single group hangs on the root container, also for the rules whose own path lies in a
// container below it, such as KVT_Antrag_007.
constexpr ContainerGruppe jeContainer[] = {{&container[0], jeAntrag}};

}  // namespace

constexpr Regelwerk regelwerk{datenart("SpezRechtAntrag", "3", "3.1"), container, felder, ohneKontext, jeContainer};

ZIBO_DEFINE_VALIDATOR(ulvo_spezrechtantrag_3)

}  // namespace ulvo_spezrechtantrag_3
