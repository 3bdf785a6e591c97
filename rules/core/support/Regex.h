#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace olvernrules_48_0 {

/// A compiled PCRE2 pattern that matches whole UTF-8 texts only. Immutable: copies share the compiled code, and any
/// number of threads may match at once, without a lock.
///
/// Any bytes are safe as a subject. Invalid UTF-8 matches nothing, and neither does a subject whose backtracking
/// would exceed PCRE2's step limit or 64 MiB.
class Regex {
public:
    /// `optionen` are further PCRE2 compile options.
    /// Throws `std::runtime_error` "Pattern <muster> nicht valide" when the pattern does not compile.
    explicit Regex(const std::string& muster, std::uint32_t optionen = 0);

    /// For callers that need no groups; the others use a `RegexMatcher`.
    bool matches(std::string_view subject) const;

private:
    friend class RegexMatcher;

    std::shared_ptr<const pcre2_real_code_8> code_;
};

/// Matches one subject and keeps the groups. Belongs to one thread; pattern and subject must outlive it.
class RegexMatcher {
public:
    RegexMatcher(const Regex& regex, std::string_view subject);
    /// A temporary string would be gone before the first match.
    template <typename Text>
    RegexMatcher(const Regex&, Text&&) requires std::same_as<std::remove_const_t<Text>, std::string>
    = delete;

    /// Whether the whole subject matches.
    bool matches();
    /// Matches the rest of the subject, from the end of the last match on.
    bool findNext();

    /// The text of group `n` of the last match (0 is the whole match); "" when there is no such group or it took no
    /// part.
    std::string group(std::size_t n) const { return std::string(groupView(n)); }
    /// The same as a view into the subject.
    std::string_view groupView(std::size_t n) const;
    /// The pattern's groups, group 0 included.
    std::uint32_t groupCount() const;

private:
    std::string_view subject_;
    const pcre2_real_code_8* code_;
    std::unique_ptr<pcre2_real_match_data_8, void (*)(pcre2_real_match_data_8*)> matchData_;
    std::size_t offset_ = 0;
    bool matched_ = false;
};

/// The pattern from the process-wide cache, compiled on first use and valid until the module is unloaded. Only that
/// first use takes a lock. A pattern that does not compile throws as `Regex` does, on every call.
const Regex& getRegex(std::string_view muster);

}  // namespace olvernrules_48_0
