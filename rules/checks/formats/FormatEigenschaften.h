#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

namespace olvernrules_48_0 {

/// The handful of properties that a format answers by meta key. Filled while the format is built.
class FormatEigenschaften {
public:
    /// Replaces an earlier value. `schluessel` must be a constant: it is not copied.
    void setze(std::string_view schluessel, boost::any wert);
    /// Never null: a key that was not set gives an empty value.
    const boost::any* finde(std::string_view schluessel) const;

private:
    std::vector<std::pair<std::string_view, boost::any>> werte_;
    boost::any leer_;
};

}  // namespace olvernrules_48_0
