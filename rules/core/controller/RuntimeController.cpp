#include "rules/core/controller/RuntimeController.h"

#include <algorithm>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/ValidationLogger.h"

namespace olvernrules_48_0 {

RuntimeController::RuntimeController(IErgebnis* ergebnis, FeldWerteSpeicher* speicher, ValidationLogger* logger,
                                     ValidierungsModus* modus, IMetaDataValidierung* meta)
    : meta_(meta),
      ergebnis_(ergebnis),
      logger_(logger),
      modus_(modus),
      speicher_(speicher),
      referenzDatum_(modus->referenzZeitpunkt) {}

void RuntimeController::starteRegelZeit(std::int64_t& start) const {
    logger_->getZeitstempel(start);
}

void RuntimeController::stoppeRegelZeit(const std::string& regelName, std::size_t anzahl,
                                        const std::int64_t& start) const {
    logger_->logRegelZeit(regelName, anzahl, start);
}

void RuntimeController::initialisiereEbenenMaske(EbenenMaske& maske) const {
    // Even the flattest form has its own rows and the running numbers of its fields.
    std::size_t ebenen = 2;
    for (const auto& id : speicher_->getRelevanteInterne()) {
        // A container's indices stop short of the running number of the fields in it.
        const bool istFeld = meta_->isEindeutig(id.getPfadName());
        ebenen = std::max(ebenen, id.getIndizes().size() + (istFeld ? 0 : 1));
    }
    maske = EbenenMaske(ebenen + 1);
}

}  // namespace olvernrules_48_0
