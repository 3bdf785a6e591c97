/*
 * Logs the number of data blocks at info level, then has each block dump itself below a debug line
 * numbered from 1.
 */
#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"

#include "comp/ulvoozu2/Logging.h"

namespace ulvo::ozu2 {

void OZUNutzdatenListe::dump() const {
    log(loglevel::info, "OZUNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen:");
    for (std::size_t i = 0; i < size(); ++i) {
        log(loglevel::debug, "OZUNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
        bloecke_[i]->dump();
    }
}

}  // namespace ulvo::ozu2
