/*
 * Reads the attributes that layout elements have in common into plain values for drawing. Missing
 * attributes get a default where one is given, while values that are present but malformed or out
 * of range are refused with the element's line.
 */
#include "host/print/Styles.h"

#include <string>
#include <string_view>

namespace ulvo::host {

Point readPosition(const TemplateElement& element) {
    return {.x = element.number("x", lengths), .y = element.number("y", lengths)};
}

Size readSize(const TemplateElement& element) {
    return {.width = element.number("breite", lengths), .height = element.number("hoehe", lengths)};
}

Colour readColour(const TemplateElement& element) {
    constexpr std::string_view form = "#rrggbb";
    const std::string* text = element.find("farbe");
    if (text == nullptr) return {};
    // The last character that is no hex digit has to be the first one, the '#'. Without this test
    // `std::stoi` would accept a blank or a sign within a pair.
    if (text->size() != form.size() || text->find_last_not_of("0123456789abcdefABCDEF") != 0 || text->front() != '#') {
        element.refuseValue("farbe");
    }
    // The place of a pair in `form` is its place in the text: "rr" at 1, "gg" at 3, "bb" at 5.
    // "#ff8000" thus gives 1, about 0.5 and 0.
    const auto share = [&](std::string_view part) {
        return static_cast<float>(std::stoi(text->substr(form.find(part), part.size()), nullptr, 16)) / 0xFF;
    };
    return {.red = share("rr"), .green = share("gg"), .blue = share("bb")};
}

Line readLineStyle(const TemplateElement& element) {
    constexpr double thin = 0.2;
    return {.from{}, .to{}, .thickness = element.number("staerke", lengths, thin), .colour = readColour(element)};
}

TextStyle readTextStyle(const TemplateElement& element) {
    constexpr double usualPoints = 10;
    return {
        .font = {.points = element.number("groesse", {.least = 1, .most = 300}, usualPoints),
                 .bold = element.choice<bool>("schrift", {{"normal", false}, {"fett", true}})},
        .colour = readColour(element),
        .indent = element.choice<double>("ausrichtung", {{"links", 0}, {"mitte", 0.5}, {"rechts", 1}}),
    };
}

}  // namespace ulvo::host
