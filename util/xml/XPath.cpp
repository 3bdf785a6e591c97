/*
 * Splits path texts at their slashes into steps and matches one list of steps against another. The
 * constructor cuts the text and `parseStep` classifies each piece, while `append` lets a reader
 * extend the same list as it descends. `compare` then walks both lists side by side and branches
 * at a descendant step.
 */
#include "util/xml/XPath.h"

#include <algorithm>
#include <string_view>

#include "util/Conversions.h"

namespace ulvo::util::xml {
namespace {

XPathStep parseStep(std::string_view segment) {
    // Two slashes in a row leave an empty piece between them, hence the descendant step.
    if (segment.empty()) return {"", XPathStep::noIndex, XPathStepKind::descendant};
    if (segment.front() == '@') return {std::string(segment.substr(1)), XPathStep::noIndex, XPathStepKind::attribute};

    const auto open = segment.find('[');
    // For item[3], open is 4 and close is 6, so the index is the 3 between them. Without an
    // opening bracket open is npos, and a search from there finds nothing either.
    const auto close = segment.find(']', open);
    if (close == segment.npos) return {std::string(segment), XPathStep::noIndex, XPathStepKind::element};
    return {std::string(segment.substr(0, open)), toInt(segment.substr(open + 1, close - open - 1)),
            XPathStepKind::element};
}

bool agree(const XPathStep& a, const XPathStep& b) {
    const bool indexFits = a.index == b.index || a.index == XPathStep::noIndex || b.index == XPathStep::noIndex;
    return indexFits && a.kind == b.kind && a.name == b.name;
}

}  // namespace

XPath::XPath(const std::string& text) {
    const std::string_view view = text;
    // A trailing slash adds no step: /a/ ends the loop with start at 3, its size.
    for (std::size_t start = view.starts_with('/') ? 1 : 0; start < view.size();) {
        const auto end = std::min(view.find('/', start), view.size());
        steps_.push_back(parseStep(view.substr(start, end - start)));
        start = end + 1;
    }
}

void XPath::append(const std::string& name, std::int64_t index, XPathStepKind kind) {
    steps_.push_back({name, index, kind});
}

XPath XPath::operator+(const XPath& other) const {
    XPath result = *this;
    result.steps_.insert(result.steps_.end(), other.steps_.begin(), other.steps_.end());
    return result;
}

std::string XPath::toString() const {
    std::string text;
    for (const XPathStep& step : steps_) {
        switch (step.kind) {
            case XPathStepKind::element:
                text += '/' + step.name;
                if (step.index != XPathStep::noIndex) text += '[' + std::to_string(step.index) + ']';
                break;
            case XPathStepKind::attribute:
                text += "/@" + step.name;
                break;
            case XPathStepKind::descendant:
                text += "//";
                break;
        }
    }
    return text;
}

int XPath::compare(const XPath& other, std::size_t from, std::size_t otherFrom) const {
    for (std::size_t i = from, j = otherFrom;; ++i, ++j) {
        if (j >= other.steps_.size()) return i >= steps_.size() ? fullMatch : noMatch;
        if (i >= steps_.size()) return insideMatch;
        // A descendant step swallows the step opposite and stays, swallows it and ends, or swallows nothing.
        if (steps_[i].kind == XPathStepKind::descendant || other.steps_[j].kind == XPathStepKind::descendant) {
            // Take a descendant step and b against /a/b[1]: swallowing a and ending leaves b
            // against b[1], a full match. Each call moves at least one index on, so the recursion
            // ends.
            return std::max({compare(other, i, j + 1), compare(other, i + 1, j + 1), compare(other, i + 1, j)});
        }
        if (!agree(steps_[i], other.steps_[j])) return noMatch;
    }
}

}  // namespace ulvo::util::xml
