/*
 * Breaks a text into lines that fit a width and gives each as a run ready to draw. The constructor
 * encodes first, since widths are measured in the encoding of the fonts; `shortenTo` may then drop
 * lines before `line` positions them.
 */
#include "host/print/Paragraph.h"

#include <algorithm>

namespace ulvo::host {

Paragraph::Paragraph(PdfDocument& document, std::string_view utf8, const TextStyle& style, double width)
    : document_(document), style_(style), width_(width) {
    const std::string encoded = document.encode(utf8);
    // For a text of spaces alone, npos + 1 is 0, which leaves an empty view and no lines.
    const std::string_view text = std::string_view(encoded).substr(0, encoded.find_last_not_of(' ') + 1);
    for (std::size_t begin = text.find_first_not_of(' '); begin != std::string_view::npos;) {
        const std::string_view rest = text.substr(begin);
        std::size_t length = fitting(rest);
        // The search includes the position just after the fitting part: "ab cd" with room for 2
        // breaks into "ab" and "cd". Without a space rfind gives npos, and the word is cut where
        // the room ends.
        if (length < rest.size()) length = std::min(length, rest.rfind(' ', length));
        lines_.emplace_back(rest.substr(0, length));
        begin = text.find_first_not_of(' ', begin + length);
    }
}

std::size_t Paragraph::fitting(std::string_view text) const {
    double used = 0;
    for (std::size_t count = 0; count < text.size(); ++count) {
        used += document_.widthOf(text.substr(count, 1), style_.font);
        // At least one character is taken even if it is too wide; otherwise the constructor's loop
        // would never end.
        if (used > width_ && count > 0) return count;
    }
    return text.size();
}

void Paragraph::shortenTo(std::size_t count) {
    constexpr char ellipsis[] = "...";
    if (lines_.size() <= count) return;
    lines_.resize(count);
    std::string& last = lines_.back();
    while (!last.empty() && document_.widthOf(last + ellipsis, style_.font) > width_) last.pop_back();
    // Added even when the whole line had to go, so a cut always shows.
    last += ellipsis;
}

TextRun Paragraph::line(std::size_t index, Point corner) const {
    const std::string& text = lines_[index];
    // `indent` is the share of the free width on the left: 0 aligns left, 0.5 centres, 1 aligns
    // right.
    const double spare = width_ - document_.widthOf(text, style_.font);
    return {.text = text,
            .origin = {.x = corner.x + style_.indent * spare, .y = corner.y + style_.font.size()},
            .font = style_.font,
            .colour = style_.colour};
}

}  // namespace ulvo::host
