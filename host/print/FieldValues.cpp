/*
 * Turns the rows of one data field into texts for the page. The constructor reads the field's name
 * and display rules from the template; later the name is resolved to a path, the rows with that
 * path are collected, and each value passes through the replacements or the date format.
 */
#include "host/print/FieldValues.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "util/StringUtils.h"

namespace ulvo::host {
namespace {

using namespace plugin2::iface;

// Checks digits and dashes, not the calendar. 2024-03-05 becomes 05.03.2024, and 2024-03-05T10:15
// becomes "05.03.2024, 10:15".
std::string germanDate(const std::string& value) {
    constexpr std::string_view form = "yyyy-MM-dd";
    const auto fits = [](char c, char place) { return place == '-' ? c == '-' : c >= '0' && c <= '9'; };
    const bool hasTime = value.size() > form.size() && value[form.size()] == 'T';
    if (!std::ranges::equal(hasTime ? value.substr(0, form.size()) : value, form, fits)) return value;

    const auto part = [&](std::string_view name) { return value.substr(form.find(name), name.size()); };
    const std::string date = part("dd") + '.' + part("MM") + '.' + part("yyyy");
    return hasTime ? date + ", " + value.substr(form.size() + 1) : date;
}

}  // namespace

FieldValues::FieldValues(const TemplateElement& element)
    : name_(element.required("feld")), isDate_(element.choice<bool>("format", {{"text", false}, {"datum", true}})) {
    const std::string* pairs = element.find("anzeige");
    if (pairs == nullptr) return;
    for (const std::string& pair : util::split(*pairs, ";")) {
        const std::vector<std::string> sides = util::split(pair, "=");
        if (sides.size() != 2) element.refuseValue("anzeige");
        // emplace keeps the first entry, so of "a=x;a=y" only x is ever shown for a.
        replacements_.emplace(sides[0], sides[1]);
    }
}

std::vector<std::string> FieldValues::of(const IPrintDaten& daten) const {
    std::string pfad;
    if (!daten.getPfadName(name_, pfad)) return {};

    std::vector<std::string> values;
    for (const std::unique_ptr<IPrintDatenIterator> entry{daten.createIterator()}; entry->hasNext(); entry->next()) {
        if (entry->getIdentifier()->getPfad() != pfad) continue;
        // The raw value is tested, so `anzeige` cannot supply a text for an empty one.
        if (const std::string value = entry->getWert(); !value.empty()) values.push_back(display(value));
    }
    return values;
}

std::string FieldValues::display(const std::string& value) const {
    // A replacement wins over the date format, and its text is not formatted again.
    if (const auto entry = replacements_.find(value); entry != replacements_.end()) return entry->second;
    return isDate_ ? germanDate(value) : value;
}

}  // namespace ulvo::host
