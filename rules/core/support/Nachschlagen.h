#pragma once

namespace olvernrules_48_0 {

/// The value under the key, or null.
template <class Map>
const typename Map::mapped_type* finde(const Map& map, const typename Map::key_type& schluessel) {
    const auto fund = map.find(schluessel);
    return fund == map.end() ? nullptr : &fund->second;
}

/// A copy of the value under the key, or `ersatz`.
template <class Map>
typename Map::mapped_type wertOder(const Map& map, const typename Map::key_type& schluessel,
                                   const typename Map::mapped_type& ersatz) {
    const auto* wert = finde(map, schluessel);
    return wert != nullptr ? *wert : ersatz;
}

}  // namespace olvernrules_48_0
