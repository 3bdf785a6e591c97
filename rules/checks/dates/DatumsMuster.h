#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/core/support/Regex.h"

/// Reading and writing dates by patterns such as dd.MM.yyyy.
///
/// The tokens are "dd" and "MM" (two digits), "d" and "M" (one or two), "yyyy", "HH", "mm" and "ss". 'T' in
/// apostrophes is a literal T. Every character but the six letters is a separator that the text must repeat; so must
/// it repeat a letter outside a token, as in "yy". A separator is one character, of one or more bytes of UTF-8.
///
/// A pattern is analysed and compiled once per process, and later calls take no lock.
namespace olvernrules_48_0 {

inline constexpr std::string_view JAHR_MUSTER = "yyyy";

/// The numbers of a date by their pattern letters.
using DatumsWerte = std::map<char, std::uint16_t>;

/// The separators in their order, each one character.
std::vector<std::string> ermittleTrennzeichen(const std::string& muster);
/// The first character other than d, M and y, with all its bytes, or "".
std::string ermittleTrenner(const std::string& muster);
/// The letters of the pattern's parts in their order.
std::vector<char> ermittleBestandteile(const std::string& muster);
bool hatTagUndMonatOhneJahr(const std::string& muster);
/// An expression with one group per token and per separator. The separators' groups take any character.
Regex baueDatumRegex(const std::string& muster);

/// Sets `werte` to the numbers of the text in their order; to nothing when the text does not fit.
void ermittleWerte(const std::string& text, const std::string& muster, std::vector<std::uint16_t>& werte);
/// Empty when the text does not fit.
DatumsWerte zerlegeDatum(const std::string& text, const std::string& muster);
/// Judges the shape only: 39.19.0000 fits dd.MM.yyyy.
bool passtZumFormat(const std::string& text, const std::string& muster);

/// Checks the ranges of the parts that are present. Without a year, February has 28 days.
bool sindWerteGueltig(const DatumsWerte& werte);
/// Absent parts are those of 1970-01-01 00:00:00. Throws `std::out_of_range` for a date that does not exist.
boost::posix_time::ptime erzeugeZeitpunkt(const DatumsWerte& werte);

/// For checked values only: a text that does not fit gives 1970-01-01 00:00:00. Throws as `erzeugeZeitpunkt` does.
boost::posix_time::ptime parseDatum(const std::string& text, const std::string& muster);
/// Throws `std::runtime_error` when the text does not fit or a part is out of range.
boost::posix_time::ptime parseDatumGeprueft(const std::string& text, const std::string& muster);

/// Day and month get two digits, also for "d" and "M".
std::string formatiereDatum(const boost::posix_time::ptime& zeitpunkt, const std::string& muster);

}  // namespace olvernrules_48_0
