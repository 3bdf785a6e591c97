#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace olvernrules_48_0 {

/// What a catalogue text leaves for the reporting check to fill in.
namespace platzhalter {

inline constexpr char fieldName[] = "<fieldName>";
inline constexpr char fieldPathName[] = "<fieldPathName>";
inline constexpr char groupName[] = "<groupName>";
inline constexpr char numberOfIndicesSpecified[] = "<numberOfIndicesSpecified>";
inline constexpr char numberOfIndicesExpected[] = "<numberOfIndicesExpected>";
inline constexpr char groupIndexSpecified[] = "<groupIndexSpecified>";
inline constexpr char maxGroupIndex[] = "<maxGroupIndex>";
inline constexpr char minLength[] = "<minLength>";
inline constexpr char maxLength[] = "<maxLength>";
inline constexpr char minValue[] = "<minValue>";
inline constexpr char maxValue[] = "<maxValue>";
inline constexpr char numberOfDigitsBeforeDecimalPoint[] = "<numberOfDigitsBeforeDecimalPoint>";
inline constexpr char numberOfDecimalPlaces[] = "<numberOfDecimalPlaces>";
inline constexpr char maxNumberOfDecimalPlaces[] = "<maxNumberOfDecimalPlaces>";
inline constexpr char decimalSeparator[] = "<decimalSeparator>";
inline constexpr char decimalSeparatorInvalid[] = "<decimalSeparatorInvalid>";
inline constexpr char zeros[] = "<zeros>";
inline constexpr char trueValue[] = "<trueValue>";
inline constexpr char falseValue[] = "<falseValue>";
inline constexpr char dateFormat[] = "<dateFormat>";
inline constexpr char timeIntervalFormat[] = "<timeIntervalFormat>";
inline constexpr char fieldValue[] = "$<fieldName>.Value$";

}  // namespace platzhalter

struct Ersetzung {
    const char* platzhalter;
    std::string wert;
};

/// The catalogue text of a `RuntimeFormalErrorEnum`, with every occurrence of the given placeholders filled in order.
std::string katalogText(int runtimeFormalError, std::initializer_list<Ersetzung> ersetzungen = {});

/// `text` with every occurrence of the given placeholders filled in one pass from left to right, so that a value is
/// taken as it stands, even where it holds a placeholder itself. Where two placeholders begin at one place, the
/// earlier one of the list is taken.
std::string fuelleEin(std::string_view text, std::span<const Ersetzung> ersetzungen);

}  // namespace olvernrules_48_0
