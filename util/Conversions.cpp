/*
 * Converts numbers, truth values and pointers to text, and text back to numbers and truth values.
 * Reading goes through helpers that return an empty optional on failure; the public functions then
 * either throw boost::bad_lexical_cast or return the caller's fallback. Floating-point text is
 * written with a decimal comma.
 */
#include "util/Conversions.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <typeinfo>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "util/CharacterTable.h"
#include "util/GermanNumbers.h"
#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

// The general format drops trailing zeros and switches to an exponent for large or very small
// values. With 4 digits, 0.5 gives "0,5" and 12346 gives "1,235e+04". The buffer suffices for the
// 13 digits used below plus sign, point, leading zeros and exponent; a much higher count would
// need a larger one.
std::string withSignificantDigits(double value, int digits) {
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, digits).ptr;
    return replaceAll({text, end}, ".", ",");
}

template <typename Unsigned>
std::string hexDigits(Unsigned value, bool upperCase) {
    const std::string_view digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    // Two digits per byte, prefilled with zeros and overwritten from the right, so the width
    // depends on the type alone: a std::uint8_t of 10 gives "0a", and 0 stays "00".
    std::string text(2 * sizeof value, '0');
    for (auto digit = text.rbegin(); value != 0; ++digit, value /= 16) *digit = digits[value % 16];
    return text;
}

// std::from_chars rather than boost::lexical_cast: that one follows the global locale, which is the host's to set,
// and under a German one it reads "1.000" as a thousand.
template <typename Number>
std::optional<Number> readNumber(std::string_view text) {
    // std::from_chars takes no leading plus, so one is removed here. Before a minus it stays,
    // which makes "+-5" fail instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    Number value{};
    const auto read = std::from_chars(text.data(), end, value);
    // The number must fill the whole text. Empty text, surrounding spaces, trailing characters and
    // values out of range all give an empty optional.
    if (read.ec != std::errc{} || read.ptr != end) return std::nullopt;
    return value;
}

template <typename Floating>
std::optional<Floating> readDecimal(std::string_view text) {
    // std::from_chars knows only the point as decimal separator. The replaced text is a temporary
    // that lives until readNumber has returned, and the result holds no view into it.
    return readNumber<Floating>(replaceAll(normalizeDecimalText(text), ",", "."));
}

std::optional<bool> readBool(std::string_view text) {
    constexpr struct {
        std::string_view word;
        bool value;
    } words[] = {{"true", true},   {"yes", true}, {"ja", true},    {"ok", true}, {"1", true},
                 {"false", false}, {"no", false}, {"nein", false}, {"0", false}};
    // Case does not matter, but the whole text must equal one of the words; " true" with its space
    // is not recognised.
    const std::string lowerCase = toLower(text);
    for (const auto& entry : words) {
        if (entry.word == lowerCase) return entry.value;
    }
    return std::nullopt;
}

template <typename T>
T valueOrThrow(std::optional<T> value) {
    if (!value) throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
    return *value;
}

}  // namespace

std::string toString(int value) {
    return std::to_string(value);
}

std::string toString(unsigned int value) {
    return std::to_string(value);
}

std::string toString(long value) {
    return std::to_string(value);
}

std::string toString(unsigned long value) {
    return std::to_string(value);
}

std::string toString(long long value) {
    return std::to_string(value);
}

std::string toString(unsigned long long value) {
    return std::to_string(value);
}

std::string toString(float value) {
    return withSignificantDigits(value, 4);
}

std::string toString(double value) {
    return withSignificantDigits(value, 13);
}

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string toString(const void* value) {
    std::ostringstream text;
    // A new stream takes over the global locale, which could group digits; the classic one keeps
    // the output independent of the host.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

std::string toHexString(std::uint8_t value, bool upperCase) {
    return hexDigits(value, upperCase);
}

std::string toHexString(std::uint16_t value, bool upperCase) {
    return hexDigits(value, upperCase);
}

std::string toHexString(std::uint32_t value, bool upperCase) {
    return hexDigits(value, upperCase);
}

std::string toHexString(std::uint64_t value, bool upperCase) {
    return hexDigits(value, upperCase);
}

int toInt(std::string_view text) {
    return valueOrThrow(readNumber<int>(text));
}

int toInt(std::string_view text, int fallback) {
    return readNumber<int>(text).value_or(fallback);
}

long toLong(std::string_view text) {
    // Limits the range to that of int even where long is wider, so "3000000000" throws.
    return toInt(text);
}

long toLong(std::string_view text, long fallback) {
    const auto value = readNumber<std::int32_t>(text);
    // Not value_or, which would convert the fallback to 32 bits and could cut off a larger long.
    return value ? *value : fallback;
}

long long toLongLong(std::string_view text) {
    return valueOrThrow(readNumber<long long>(text));
}

long long toLongLong(std::string_view text, long long fallback) {
    return readNumber<long long>(text).value_or(fallback);
}

unsigned int toUnsignedInt(std::string_view text) {
    // A minus sign is refused for unsigned types, so "-1" throws rather than wrapping around.
    return valueOrThrow(readNumber<unsigned int>(text));
}

unsigned int toUnsignedInt(std::string_view text, unsigned int fallback) {
    return readNumber<unsigned int>(text).value_or(fallback);
}

unsigned long long toUnsignedLongLong(std::string_view text) {
    return valueOrThrow(readNumber<unsigned long long>(text));
}

unsigned long long toUnsignedLongLong(std::string_view text, unsigned long long fallback) {
    return readNumber<unsigned long long>(text).value_or(fallback);
}

double toDouble(std::string_view text) {
    return valueOrThrow(readDecimal<double>(text));
}

double toDouble(std::string_view text, double fallback) {
    return readDecimal<double>(text).value_or(fallback);
}

float toFloat(std::string_view text) {
    return valueOrThrow(readDecimal<float>(text));
}

float toFloat(std::string_view text, float fallback) {
    return readDecimal<float>(text).value_or(fallback);
}

bool toBool(std::string_view text) {
    return valueOrThrow(readBool(text));
}

bool toBool(std::string_view text, bool fallback) {
    return readBool(text).value_or(fallback);
}

bool isTrueWord(std::string_view text) {
    // Unknown words count as false, so the caller cannot tell them from "no" or "0".
    return toBool(text, false);
}

}  // namespace ulvo::util
