#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "host/api/INutzdaten.h"

namespace ulvo::ozu2 {

/// The payload of one request: its data blocks in document order.
class OZUNutzdatenListe final : public plugin2::iface::INutzdaten {
public:
    void dump() const override;

    void add(std::unique_ptr<OZUDaten> block) { bloecke_.push_back(std::move(block)); }
    std::size_t size() const { return bloecke_.size(); }
    bool empty() const { return bloecke_.empty(); }
    /// Throws `std::out_of_range` past the end.
    OZUDaten* at(std::size_t i) { return bloecke_.at(i).get(); }
    const OZUDaten* at(std::size_t i) const { return bloecke_.at(i).get(); }

    auto begin() const { return bloecke_.begin(); }
    auto end() const { return bloecke_.end(); }

private:
    std::vector<std::unique_ptr<OZUDaten>> bloecke_;
};

}  // namespace ulvo::ozu2
