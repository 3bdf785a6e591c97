#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace ulvo::util {

/// A compiled PCRE2 pattern. Any number of threads may match against it at once.
class Regex {
public:
    /// `options` are PCRE2's compile options. Throws `std::runtime_error` if the pattern does not compile.
    Regex(const std::string& pattern, bool utf, std::uint32_t options = 0);

private:
    friend class RegexMatcher;
    std::unique_ptr<pcre2_real_code_8, void (*)(pcre2_real_code_8*)> code_;
};

/// Walks one subject from match to match. Pattern and subject must outlive it. An error while matching, such as
/// invalid UTF-8, counts as no match.
class RegexMatcher {
public:
    /// Start and end in bytes.
    using Span = std::pair<std::size_t, std::size_t>;

    RegexMatcher(const Regex& regex, const std::string& subject);
    RegexMatcher(const Regex&, std::string&&) = delete;

    /// Searches on from the end of the last match, so an empty match is found again and again.
    bool find();
    /// Whether the first match covers the whole subject. Nothing is anchored: "a|ab" does not match "ab".
    bool matches();

    /// Counts the whole match as group 0.
    std::size_t groupCount() const;
    /// (npos, npos) for a group that took no part, (0, 0) for one that does not exist.
    Span groupSpan(std::size_t n) const;
    /// Empty for a group that took no part or does not exist.
    std::string group(std::size_t n) const;
    /// The text between the start of the last successful search and its match.
    std::string prefix() const;
    /// The text behind the last match.
    std::string suffix() const;

private:
    std::string textOf(Span span) const;

    const std::string* subject_;
    const Regex* regex_;
    std::unique_ptr<pcre2_real_match_data_8, void (*)(pcre2_real_match_data_8*)> matchData_;
    std::size_t offset_ = 0;
    Span prefix_{0, 0};
    std::size_t suffixStart_ = 0;
};

/// The version of Unicode that PCRE2 implements. Throws `std::runtime_error` if it does not tell.
std::string getUnicodeVersion();

}  // namespace ulvo::util
