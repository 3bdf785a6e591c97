#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Number texts written the German way: a decimal comma, and "." between groups of thousands. White space around
/// the text and behind its sign is dropped, except by `groupThousands` and `isAllDigits`.
namespace ulvo::util {

/// Removes one leading "+" or "-".
std::string dropSign(std::string_view text);
/// `dropSign`, with "0" for an empty result.
std::string unsignedMagnitude(std::string_view text);

// These four keep a leading "-" and drop a leading "+".

std::string normalizeSignedInteger(std::string_view text);
/// Makes the magnitude begin with a digit: "-,5" becomes "-0,5". An empty text stays empty.
std::string normalizeDecimalText(std::string_view text);
/// Removes leading zeros, except one before the comma: "-007,50" becomes "-7,50".
std::string normalizeNumber(std::string_view text);
/// Fills the magnitude with zeros; the sign does not count towards `width`.
std::string padNumber(std::string_view text, std::size_t width);

/// "-1234567,891" becomes "-1.234.567,891". Anything in front of the sign is dropped.
std::string groupThousands(std::string_view text);
/// Like "%.*f", with a decimal comma.
std::string formatDecimal(double value, int decimals);

/// True for an empty text.
bool isAllDigits(std::string_view text);
bool isInteger(std::string_view text);
/// An optional sign, then digits with at most one comma. A lone sign counts.
bool isDecimalNumber(std::string_view text);
bool hasTwoDecimalPlaces(std::string_view text);

/// The decimal point of the global locale.
std::string getDecimalPoint();

// These three give 0 for a text that is no decimal number.

double parseGermanDouble(std::string_view text);
/// Throws `boost::numeric::positive_overflow` or `negative_overflow` beyond the range of float.
float parseGermanFloat(std::string_view text);
/// Drops the fraction; a value beyond the range gives the nearest limit.
std::int64_t parseGermanInt64(std::string_view text);

}  // namespace ulvo::util
