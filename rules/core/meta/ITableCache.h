#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace olvernrules_48_0 {

/// One lookup table as a validator carries it. Its text has a header line and one line for each row, with values
/// separated by ';' and no quoting.
struct TabellenInfo {
    const char* name = nullptr;
    std::int32_t groesse = 0;  ///< of the text, in bytes
    std::uint32_t komprimierteGroesse = 0;
    const unsigned char* daten = nullptr;  ///< the text as one zlib stream; null ends the list
};

/// The lookup tables of a data kind, unpacked once and only read afterwards. Concrete, despite its name.
class ITableCache {
public:
    /// Column name -> values in row order.
    using Tabelle = std::map<std::string, std::vector<std::string>>;

    /// Of two tables with one name the first stays. Throws `std::runtime_error` for corrupt data and for a row that
    /// does not fit its header.
    explicit ITableCache(const TabellenInfo* beschreibungen);
    virtual ~ITableCache() = default;

    /// Throws `std::out_of_range` for an unknown name.
    const Tabelle& getTabelle(const std::string& name) const;

private:
    std::map<std::string, Tabelle> tabellenNachName_;
};

}  // namespace olvernrules_48_0
