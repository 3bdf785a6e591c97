#include "rules/checks/dates/DatumsBestandteil.h"

#include <stdexcept>
#include <string>

namespace olvernrules_48_0 {

const DatumsBestandteil& DatumsBestandteil::fromReihenfolgeBuchstabe(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return JAHR;
        case 'M':
            return MONAT;
        case 'T':
            return TAG;
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
    }
}

}  // namespace olvernrules_48_0
