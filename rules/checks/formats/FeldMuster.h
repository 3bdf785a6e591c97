#pragma once

#include <memory>
#include <string>

namespace olvernrules_48_0 {

class Regex;

/// A pattern that comes from a field record, compiled once. A faulty pattern spoils only the checks of its own field,
/// not the meta data of the whole data kind: it is `passt` that throws, not the constructor.
class FeldMuster {
public:
    explicit FeldMuster(std::string muster);

    /// Whether the whole value matches. Throws `std::runtime_error` when the pattern does not compile.
    bool passt(const std::string& wert) const;

private:
    std::string muster_;
    std::shared_ptr<const Regex> regex_;  ///< Null when the pattern does not compile.
};

}  // namespace olvernrules_48_0
