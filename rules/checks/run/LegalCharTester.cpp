/*
 * Decodes a value character by character, with utf8Dekodiere advancing the position, and stops at
 * the first one that fails. An empty value passes.
 */
#include "rules/checks/run/LegalCharTester.h"

#include "rules/core/meta/Zeichensatz.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {

bool LegalCharTester::test(std::string_view wert) const {
    for (std::size_t position = 0; position < wert.size();) {
        const std::uint16_t zeichen = utf8Dekodiere(position, wert);
        if (zeichen == UTF8_UNGUELTIG || !erlaubt_.contains(zeichen)) return false;
    }
    return true;
}

}  // namespace olvernrules_48_0
