#include "util/Regex.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <pcre2.h>

namespace ulvo::util {
namespace {

PCRE2_SPTR codeUnits(const std::string& text) {
    return reinterpret_cast<PCRE2_SPTR>(text.c_str());
}

pcre2_code* compile(const std::string& pattern, std::uint32_t options) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(codeUnits(pattern), PCRE2_ZERO_TERMINATED, options, &error, &errorOffset, nullptr);
    if (!code) throw std::runtime_error("Pattern " + pattern + " nicht valide");
    return code;
}

}  // namespace

Regex::Regex(const std::string& pattern, bool utf, std::uint32_t options)
    : code_(compile(pattern, utf ? options | PCRE2_UTF : options), pcre2_code_free) {}

RegexMatcher::RegexMatcher(const Regex& regex, const std::string& subject)
    : subject_(&subject),
      regex_(&regex),
      matchData_(pcre2_match_data_create_from_pattern(regex.code_.get(), nullptr), pcre2_match_data_free) {
    if (!matchData_) throw std::bad_alloc();
    // PCRE2 leaves the groups uninitialised until the first match.
    std::fill_n(pcre2_get_ovector_pointer(matchData_.get()), 2 * groupCount(), PCRE2_UNSET);
}

bool RegexMatcher::find() {
    const int groups =
        pcre2_match(regex_->code_.get(), codeUnits(*subject_), subject_->size(), offset_, 0, matchData_.get(), nullptr);
    if (groups < 1) return false;
    const auto [start, end] = groupSpan(0);
    prefix_ = {offset_, start};
    suffixStart_ = end;
    offset_ = end;
    return true;
}

bool RegexMatcher::matches() {
    offset_ = 0;
    return find() && groupSpan(0) == Span{0, subject_->size()};
}

std::size_t RegexMatcher::groupCount() const {
    return pcre2_get_ovector_count(matchData_.get());
}

RegexMatcher::Span RegexMatcher::groupSpan(std::size_t n) const {
    if (n >= groupCount()) return {0, 0};
    const PCRE2_SIZE* spans = pcre2_get_ovector_pointer(matchData_.get());
    return {spans[2 * n], spans[2 * n + 1]};
}

std::string RegexMatcher::group(std::size_t n) const {
    return textOf(groupSpan(n));
}

std::string RegexMatcher::prefix() const {
    return textOf(prefix_);
}

std::string RegexMatcher::suffix() const {
    return subject_->substr(suffixStart_);
}

std::string RegexMatcher::textOf(Span span) const {
    return span.first < span.second ? subject_->substr(span.first, span.second - span.first) : std::string{};
}

std::string getUnicodeVersion() {
    const int size = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
    if (size < 0) throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
    std::string version(static_cast<std::size_t>(size), '\0');
    if (size < 1 || pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, version.data()) < 0) {
        throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    }
    version.pop_back();
    return version;
}

}  // namespace ulvo::util
