#include "host/api/print/Variables.h"

#include <charconv>

namespace ulvo::print2 {

bool SimplyTypedMap::getStringVariable(std::string_view name, std::string& value) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return false;
    value = entry->second;
    return true;
}

bool SimplyTypedMap::getIntVariable(std::string_view name, int& value) const {
    const std::string text = getText(name);
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) return false;
    value = number;
    return true;
}

std::string SimplyTypedMap::getText(std::string_view name) const {
    std::string text;
    getStringVariable(name, text);
    return text;
}

void SimplyTypedMap::setStringVariable(std::string_view name, std::string_view value) {
    entries_.insert_or_assign(std::string(name), std::string(value));
}

void SimplyTypedMap::setIntVariable(std::string_view name, int value) {
    setStringVariable(name, std::to_string(value));
}

}  // namespace ulvo::print2
