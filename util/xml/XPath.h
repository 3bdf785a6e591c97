#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ulvo::util::xml {

enum class XPathStepKind : std::int32_t { element = 0, attribute = 1, descendant = 2 };

struct XPathStep {
    static constexpr std::int64_t noIndex = -1;

    std::string name;    ///< Empty for a descendant step.
    std::int64_t index;  ///< 1 is the first element of that name under its parent.
    XPathStepKind kind;
};

/// An absolute location path in a small subset of XPath: "/name", "/name[n]", "/@name" and "//".
/// It says what a query wants, and where in a document a reader is.
class XPath {
public:
    /// The answers of `compare`, worst first.
    static constexpr int noMatch = 0;
    static constexpr int insideMatch = 1;  ///< The other path leads to a node below a match of this one.
    static constexpr int fullMatch = 2;

    XPath() = default;
    /// The leading slash is optional. Throws `boost::bad_lexical_cast` for an index that is not a number.
    explicit XPath(const std::string& text);

    void append(const std::string& name, std::int64_t index, XPathStepKind kind);
    /// The path must not be empty.
    void removeLast() { steps_.pop_back(); }
    bool isEmpty() const { return steps_.empty(); }
    XPath operator+(const XPath& other) const;

    /// The empty path gives the empty text.
    std::string toString() const;

    /// Matches this path, from its step `from` on, against `other` from its step `otherFrom` on. A step without an
    /// index agrees with any index. Allocates nothing, but the time grows steeply with the number of descendant steps.
    int compare(const XPath& other, std::size_t from = 0, std::size_t otherFrom = 0) const;
    bool matches(const XPath& other) const { return compare(other) == fullMatch; }

private:
    std::vector<XPathStep> steps_;
};

}  // namespace ulvo::util::xml
