#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers and yes/no values to text and back. Nothing here depends on the locale of the process.
namespace ulvo::util {

std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
/// Four significant digits and a decimal comma.
std::string toString(float value);
/// Thirteen significant digits and a decimal comma.
std::string toString(double value);
std::string toString(bool value);
/// The address in hexadecimal.
std::string toString(const void* value);

/// Two digits for every byte of the type.
std::string toHexString(std::uint8_t value, bool upperCase);
std::string toHexString(std::uint16_t value, bool upperCase);
std::string toHexString(std::uint32_t value, bool upperCase);
std::string toHexString(std::uint64_t value, bool upperCase);

// Each conversion from text throws `boost::bad_lexical_cast` (<boost/lexical_cast/bad_lexical_cast.hpp>) for a text
// that it cannot read or a value out of range; its twin returns `fallback` instead.

/// An optional sign and decimal digits; no blanks.
int toInt(std::string_view text);
int toInt(std::string_view text, int fallback);
/// Has the range of 32 bits, whatever the width of `long`.
long toLong(std::string_view text);
long toLong(std::string_view text, long fallback);
long long toLongLong(std::string_view text);
long long toLongLong(std::string_view text, long long fallback);

/// An optional "+" and decimal digits.
unsigned int toUnsignedInt(std::string_view text);
unsigned int toUnsignedInt(std::string_view text, unsigned int fallback);
unsigned long long toUnsignedLongLong(std::string_view text);
unsigned long long toUnsignedLongLong(std::string_view text, unsigned long long fallback);

/// Takes a decimal comma or point, an exponent and surrounding white space, but no grouping.
double toDouble(std::string_view text);
double toDouble(std::string_view text, double fallback);
float toFloat(std::string_view text);
float toFloat(std::string_view text, float fallback);

/// "true", "yes", "ja", "ok", "1" or "false", "no", "nein", "0", in any case; no blanks.
bool toBool(std::string_view text);
bool toBool(std::string_view text, bool fallback);
/// Whether `toBool` would give true.
bool isTrueWord(std::string_view text);

}  // namespace ulvo::util
