#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "rules/core/meta/ITableCache.h"

namespace olvernrules_48_0::test {

/// The text of a lookup table, compressed as a validator would carry it.
class GepackteTabelle {
public:
    GepackteTabelle(const char* name, const std::string& text)
        : name_(name), groesse_(static_cast<std::int32_t>(text.size())), daten_(compressBound(text.size())) {
        uLongf laenge = daten_.size();
        compress(daten_.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size());
        daten_.resize(laenge);
    }

    /// Points into this object.
    TabellenInfo info() const { return {name_, groesse_, static_cast<std::uint32_t>(daten_.size()), daten_.data()}; }

    /// A cache of this one table.
    ITableCache cache() const {
        const TabellenInfo liste[] = {info(), {}};
        return ITableCache(liste);
    }

private:
    const char* name_;
    std::int32_t groesse_;
    std::vector<unsigned char> daten_;
};

}  // namespace olvernrules_48_0::test
