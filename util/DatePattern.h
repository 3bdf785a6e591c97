#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "util/Conversions.h"
#include "util/GermanNumbers.h"
#include "util/StringUtils.h"

/// What the `format` operations of dates and times share.
namespace ulvo::util::datepattern {

struct Directive {
    std::string_view name;
    std::string text;
};

inline std::string padded(int value, std::size_t width) {
    return padNumber(toString(value), width);
}

/// Replaces one directive after the other, each at every occurrence.
inline std::string expand(std::string pattern, std::initializer_list<Directive> directives) {
    for (const Directive& directive : directives) pattern = replaceAll(pattern, directive.name, directive.text);
    return pattern;
}

}  // namespace ulvo::util::datepattern
