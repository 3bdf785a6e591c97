#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace olvernrules_48_0 {

/// The position of the first equal element, or -1.
int indexOf(const std::vector<int>& werte, int wert);

/// The elements from `i_from` up to `i_to` (exclusive), padded with 0 where the source ends earlier; empty when
/// `i_from` is the source's size. Throws `std::invalid_argument` when `i_from` lies beyond the source or `i_to`.
std::vector<int> copySubRange(const std::vector<int>& i_source, std::size_t i_from, std::size_t i_to);

/// The elements from `von` up to `bis` (exclusive) or the end, whichever comes first.
std::vector<int> subVector(const std::vector<int>& werte, int von, int bis);

/// Whether both have the same size, reach beyond position `ab` and are equal from there on.
bool gleichAb(const std::vector<int>& a, const std::vector<int>& b, int ab);

/// Reads numbers separated by ','. Throws `boost::bad_lexical_cast` for a part that is no number.
std::vector<int> parseIntListe(const std::string& text);

}  // namespace olvernrules_48_0
