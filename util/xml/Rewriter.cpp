/*
 * Copies a document in stretches and puts transformed text in place of the content of matching
 * elements. `startElement` copies up to the end of a matching start tag, `endElement` swaps what
 * follows it, and `finish` adds the remainder. Only one entry is open at a time; elements inside
 * it are merely counted, so that its own end tag can be told from theirs.
 */
#include "util/xml/Rewriter.h"

#include <algorithm>

namespace ulvo::util::xml {

Rewriter::Rewriter(std::string_view document, const Transformations& transformations, std::string& output)
    : document_(document), transformations_(transformations), output_(output) {
    output_.reserve(document.size());
    // Same order as the entries, since an index into `paths_` also serves as an index into them.
    for (const auto& entry : transformations.getEntries()) paths_.emplace_back(entry.xpath);
}

void Rewriter::startElement(const XPath& path, std::size_t startTagEnd) {
    if (openEntry_) {
        ++openDescendants_;
        return;
    }
    // The first matching entry wins if several fit.
    const auto match = std::ranges::find_if(paths_, [&](const XPath& wanted) { return wanted.matches(path); });
    if (match == paths_.end()) return;
    openEntry_ = static_cast<std::size_t>(match - paths_.begin());
    copyUpTo(startTagEnd);
}

void Rewriter::endElement(const std::string& qualifiedName, std::size_t endTagStart) {
    if (openDescendants_ > 0) {
        --openDescendants_;
    } else if (openEntry_) {
        replaceContent(*openEntry_, qualifiedName, endTagStart);
        openEntry_.reset();
    }
}

void Rewriter::finish() {
    copyUpTo(document_.size());
}

void Rewriter::copyUpTo(std::size_t offset) {
    if (offset <= outputPosition_) return;
    output_ += document_.substr(outputPosition_, offset - outputPosition_);
    outputPosition_ = offset;
}

void Rewriter::replaceContent(std::size_t entry, const std::string& qualifiedName, std::size_t endTagStart) {
    constexpr std::string_view emptyTagEnd = "/>";
    // An empty `<a/>` at offset 10 has been copied up to 14, while its `endTagStart` is 10. For
    // `<a></a>` both are 13, so it does not count as self-closing.
    const bool selfClosing = endTagStart < outputPosition_;
    const std::string oldValue(document_.substr(outputPosition_, selfClosing ? 0 : endTagStart - outputPosition_));
    const std::string newValue = transformations_.getEntries()[entry].function->transform(oldValue);
    outputPosition_ += oldValue.size();

    const bool needsEndTag = selfClosing && !newValue.empty();
    // The output ends with the copied tag here, so `<a/>` can become `<a>`, then `<a>x</a>`. This
    // comes before the replacement is recorded, because it shortens the output by one.
    if (needsEndTag) output_.replace(output_.size() - emptyTagEnd.size(), emptyTagEnd.size(), ">");
    transformations_.recordReplacement(entry, {output_.size(), newValue.size()});
    output_ += newValue;
    if (needsEndTag) output_ += "</" + qualifiedName + '>';
}

}  // namespace ulvo::util::xml
