#include "util/GermanNumbers.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include <boost/numeric/conversion/cast.hpp>

#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

constexpr bool isSign(char c) {
    return c == '+' || c == '-';
}

/// The magnitude, with a "-" in front if the original text has one.
std::string withSignOf(std::string_view original, const std::string& magnitude) {
    return trimLeftCopy(original).starts_with('-') ? '-' + magnitude : magnitude;
}

}  // namespace

std::string dropSign(std::string_view text) {
    const std::string trimmed = trim(text);
    return !trimmed.empty() && isSign(trimmed.front()) ? trim(trimmed.substr(1)) : trimmed;
}

std::string unsignedMagnitude(std::string_view text) {
    const std::string magnitude = dropSign(text);
    return magnitude.empty() ? "0" : magnitude;
}

std::string normalizeSignedInteger(std::string_view text) {
    return withSignOf(text, unsignedMagnitude(text));
}

std::string normalizeDecimalText(std::string_view text) {
    if (trim(text).empty()) return {};
    const std::string magnitude = unsignedMagnitude(text);
    return withSignOf(text, isAsciiDigit(static_cast<unsigned char>(magnitude.front())) ? magnitude : '0' + magnitude);
}

std::string normalizeNumber(std::string_view text) {
    std::string magnitude = unsignedMagnitude(text);
    if (magnitude.starts_with('0')) {
        trimLeft(magnitude, "0");
        if (magnitude.empty() || magnitude.starts_with(',')) magnitude = '0' + magnitude;
    }
    return withSignOf(text, magnitude);
}

std::string padNumber(std::string_view text, std::size_t width) {
    return withSignOf(text, padLeft(unsignedMagnitude(text), width, '0'));
}

std::string groupThousands(std::string_view text) {
    const std::size_t wholeEnd = std::min(text.rfind(','), text.size());
    const std::size_t sign = text.substr(0, wholeEnd).find_last_of("+-");
    const std::size_t wholeStart = sign == std::string_view::npos ? 0 : sign + 1;

    std::string result;
    if (wholeStart > 0) result += text[sign];
    for (std::size_t i = wholeStart; i < wholeEnd; ++i) {
        if (i > wholeStart && (wholeEnd - i) % 3 == 0) result += '.';
        result += text[i];
    }
    return result.append(text.substr(wholeEnd));
}

std::string formatDecimal(double value, int decimals) {
    constexpr int printfDefault = 6;
    constexpr std::size_t signDigitsAndPoint = std::numeric_limits<double>::max_exponent10 + 3;
    if (decimals < 0) decimals = printfDefault;
    std::string text(signDigitsAndPoint + static_cast<std::size_t>(decimals), '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return replaceAll({text.data(), written.ptr}, ".", ",");
}

bool isAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return isAsciiDigit(c); });
}

bool isInteger(std::string_view text) {
    const std::string magnitude = dropSign(text);
    return !magnitude.empty() && isAllDigits(magnitude);
}

bool isDecimalNumber(std::string_view text) {
    std::string whole;
    std::string fraction;
    splitAtFirst(",", dropSign(text), whole, fraction);
    return !trim(text).empty() && isAllDigits(whole) && isAllDigits(fraction);
}

bool hasTwoDecimalPlaces(std::string_view text) {
    const std::string trimmed = trim(text);
    return isDecimalNumber(trimmed) && trimmed.size() >= 3 && trimmed[trimmed.size() - 3] == ',';
}

std::string getDecimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

double parseGermanDouble(std::string_view text) {
    if (!isDecimalNumber(text)) return 0.0;
    std::istringstream in{replaceAll(normalizeDecimalText(text), ",", getDecimalPoint())};
    double value = 0.0;
    in >> value;
    return value;
}

float parseGermanFloat(std::string_view text) {
    return boost::numeric_cast<float>(parseGermanDouble(text));
}

std::int64_t parseGermanInt64(std::string_view text) {
    if (!isDecimalNumber(text)) return 0;
    return std::strtoll(normalizeSignedInteger(substringBefore(text, ",")).c_str(), nullptr, 10);
}

}  // namespace ulvo::util
