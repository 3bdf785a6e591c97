#include "generated/SpezRechtStorno/SpezRechtStorno.h"

#include "generated/common/Auswertung.h"
#include "generated/common/Formate.h"

namespace ulvo_spezrechtstorno_3 {

using namespace olvernrules_48_0;
using namespace ulvo::generated;

namespace {

constexpr ContainerInfo container[] = {{"/SpezRechtStorno", 1}, {}};

constexpr FeldInfo AntragsID = feld(0, "/SpezRechtStorno/AntragsID", format::antragsId);
constexpr FeldInfo felder[] = {AntragsID, {}};

constexpr Regel KVT_Storno_001 = pflichtfeld<AntragsID>("/SpezRechtStorno/KVT_Storno_001", "KVT4001",
                                                        "$AntragsID@-2@1@1$: Das Feld muss angegeben sein.");

constexpr const Regel* ohneKontext[] = {&KVT_Storno_001};

}  // namespace

constexpr Regelwerk regelwerk{datenart("SpezRechtStorno", "3", "3.0"), container, felder, ohneKontext};

ZIBO_DEFINE_VALIDATOR(ulvo_spezrechtstorno_3)

}  // namespace ulvo_spezrechtstorno_3
