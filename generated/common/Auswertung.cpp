#include "generated/common/Auswertung.h"

#include "rules/core/identifiers/IdentifierTemplateBuilder.h"

namespace ulvo::generated {

rules::IdentifierTemplate Auswertung::verweis(const rules::FeldInfo& feld) {
    return rules::IdentifierTemplateBuilder()
        .setName(feld.uniqueName)
        .setRelativ(true)
        .setUsb(rules::USB_OHNE_NUMMERIERUNG)
        .addIndex(1)
        .addIntervall(1, static_cast<int>(feld.maxZeile))
        .build();
}

}  // namespace ulvo::generated
