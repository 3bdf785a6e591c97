/*
 * Compiles patterns with PCRE2 and matches whole subjects against them. A `Regex` holds the shared
 * compiled code; a `RegexMatcher` borrows it, owns the match data of one subject and carries the
 * offset from one match to the next. `getRegex` puts a process-wide cache in front of the
 * compilation.
 */
#include "rules/core/support/Regex.h"

#include <new>
#include <stdexcept>

#include <pcre2.h>

#include "rules/core/support/PatternCache.h"

namespace olvernrules_48_0 {
namespace {

/// A repeated group costs backtracking memory per repetition, which PCRE2 by default lets grow to gigabytes.
constexpr std::uint32_t HEAP_LIMIT_KIB = 64 * 1024;

template <typename T>
T* allocated(T* object) {
    if (object == nullptr) throw std::bad_alloc();
    return object;
}

/// Matching only reads the context, so all threads share one.
pcre2_match_context* limits() {
    static const auto context = [] {
        std::unique_ptr<pcre2_match_context, void (*)(pcre2_match_context*)> created(
            allocated(pcre2_match_context_create(nullptr)), pcre2_match_context_free);
        pcre2_set_heap_limit(created.get(), HEAP_LIMIT_KIB);
        return created;
    }();
    return context.get();
}

}  // namespace

Regex::Regex(const std::string& muster, std::uint32_t optionen) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // With both anchors a match must begin at the offset and reach the end of the subject, so
    // `a|ab` matches "ab" through its second alternative.
    code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(muster.c_str()), PCRE2_ZERO_TERMINATED,
                              optionen | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &error, &errorOffset, nullptr),
                pcre2_code_free);
    if (!code_) throw std::runtime_error("Pattern " + muster + " nicht valide");
}

bool Regex::matches(std::string_view subject) const {
    return RegexMatcher(*this, subject).matches();
}

RegexMatcher::RegexMatcher(const Regex& regex, std::string_view subject)
    : subject_(subject.empty() ? std::string_view("") : subject),  // older PCRE2 versions refuse a null subject
      code_(regex.code_.get()),
      matchData_(allocated(pcre2_match_data_create_from_pattern(code_, nullptr)), pcre2_match_data_free) {}

bool RegexMatcher::matches() {
    offset_ = 0;
    // `\K` in a pattern moves the start of group 0, so even an anchored match can be shorter than
    // the subject.
    return findNext() && groupView(0).size() == subject_.size();
}

bool RegexMatcher::findNext() {
    // PCRE2 reports no match, invalid UTF-8 and an exceeded limit alike as negative numbers, so
    // all of them end up as false.
    matched_ = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(), offset_, 0,
                           matchData_.get(), limits()) > 0;
    if (matched_) offset_ = pcre2_get_ovector_pointer(matchData_.get())[1];
    return matched_;
}

std::string_view RegexMatcher::groupView(std::size_t n) const {
    // After a failed match the bounds in the match data mean nothing, hence the test of
    // `matched_`.
    if (!matched_ || n >= groupCount()) return {};
    // The bounds lie in pairs: group 2 starts at element 4 and ends at element 5.
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(matchData_.get()) + 2 * n;
    if (bounds[0] == PCRE2_UNSET) return {};
    return subject_.substr(bounds[0], bounds[1] - bounds[0]);
}

std::uint32_t RegexMatcher::groupCount() const {
    return pcre2_get_ovector_count(matchData_.get());
}

const Regex& getRegex(std::string_view muster) {
    static PatternCache<Regex> cache;
    return cache.get(muster);
}

}  // namespace olvernrules_48_0
