#include "rules/checks/catalogue/Platzhalter.h"

#include <utility>

#include "rules/checks/catalogue/DefaultFehlerLookup.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

std::string katalogText(int runtimeFormalError, std::initializer_list<Ersetzung> ersetzungen) {
    std::string text;
    DefaultFehlerLookup::getText(text, static_cast<unsigned>(runtimeFormalError));
    for (const auto& ersetzung : ersetzungen) text = replaceAll(std::move(text), ersetzung.platzhalter, ersetzung.wert);
    return text;
}

}  // namespace olvernrules_48_0
