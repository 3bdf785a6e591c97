#include "generated/SpezRechtFreischaltung/SpezRechtFreischaltung.h"

#include "generated/common/Auswertung.h"
#include "generated/common/Formate.h"

namespace ulvo_spezrechtfreischaltung_1 {

using namespace olvernrules_48_0;
using namespace ulvo::generated;

namespace {

constexpr ContainerInfo container[] = {{"/SpezRechtFreischaltung", 1}, {}};

constexpr FormatInfo code = format::text(14);

constexpr FeldInfo AntragsID = feld(0, "/SpezRechtFreischaltung/AntragsID", format::antragsId);
constexpr FeldInfo Freischaltcode = feld(1, "/SpezRechtFreischaltung/Freischaltcode", code);
constexpr FeldInfo felder[] = {AntragsID, Freischaltcode, {}};

constexpr Regel KVT_Freischaltung_001 = pflichtfeld<AntragsID>(
    "/SpezRechtFreischaltung/KVT_Freischaltung_001", "KVT3001", "$AntragsID@-2@1@1$: Das Feld muss angegeben sein.");

constexpr Regel KVT_Freischaltung_002 =
    pflichtfeld<Freischaltcode>("/SpezRechtFreischaltung/KVT_Freischaltung_002", "KVT3002",
                                "$Freischaltcode@-2@1@1$: Das Feld muss angegeben sein.");

constexpr const Regel* ohneKontext[] = {&KVT_Freischaltung_001, &KVT_Freischaltung_002};

}  // namespace

constexpr Regelwerk regelwerk{datenart("SpezRechtFreischaltung", "1", "3.0"), container, felder, ohneKontext};

ZIBO_DEFINE_VALIDATOR(ulvo_spezrechtfreischaltung_1)

}  // namespace ulvo_spezrechtfreischaltung_1
