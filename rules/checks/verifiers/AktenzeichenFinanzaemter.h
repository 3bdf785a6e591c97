#pragma once

#include <set>

/// The built-in list of the tax offices that issue assessment file numbers.
namespace olvernrules_48_0 {

bool istGelistetesFinanzamt(int finanzamtsnummer);

/// The listed offices whose numbers begin with these two digits. Throws `std::invalid_argument` when there are none.
std::set<int> erzeugeBundeslandTabelle(int praefix);

}  // namespace olvernrules_48_0
