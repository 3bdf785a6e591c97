#include "generated/SpezRechtTeilnahme/SpezRechtTeilnahme.h"

#include "generated/common/Auswertung.h"
#include "generated/common/Formate.h"

namespace ulvo_spezrechtteilnahme_1 {

using namespace olvernrules_48_0;
using namespace ulvo::generated;

namespace {

constexpr ContainerInfo container[] = {{"/SpezRechtTeilnahme", 1}, {}};

constexpr FeldInfo Recht = feld(0, "/SpezRechtTeilnahme/Recht", format::recht);
constexpr FeldInfo felder[] = {
    Recht,
    feld(1, "/SpezRechtTeilnahme/DateninhaberOrdnungsbegriff", format::ordnungsbegriff),
    feld(2, "/SpezRechtTeilnahme/DatenabruferMail", format::mail),
    {},
};

// Id and code are those of the same rule in SpezRechtAntrag.
constexpr Regel KVT_Antrag_003 = pflichtfeld<Recht>("/SpezRechtTeilnahme/KVT_Antrag_003", "KVT1003",
                                                    "$Recht@-2@1@1$: Das Feld muss angegeben sein.");

constexpr const Regel* ohneKontext[] = {&KVT_Antrag_003};

}  // namespace

constexpr Regelwerk regelwerk{datenart("SpezRechtTeilnahme", "1", "3.0"), container, felder, ohneKontext};

ZIBO_DEFINE_VALIDATOR(ulvo_spezrechtteilnahme_1)

}  // namespace ulvo_spezrechtteilnahme_1
