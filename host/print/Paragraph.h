#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/print/PdfDocument.h"
#include "host/print/Styles.h"

namespace ulvo::host {

/// A text broken into lines of a given width: at blanks, and within a word that is too long for one line.
class Paragraph {
public:
    /// `document` must outlive the paragraph.
    Paragraph(PdfDocument& document, std::string_view utf8, const TextStyle& style, double width);

    /// 0 for a text that is empty or blank.
    std::size_t lineCount() const { return lines_.size(); }
    /// Drops the lines beyond `count`, which is at least 1, and ends the text with "..." if there were any.
    void shortenTo(std::size_t count);
    /// The line whose room has its top left corner at `corner`.
    TextRun line(std::size_t index, Point corner) const;

private:
    /// How many characters of `text` go into one line; at least one.
    std::size_t fitting(std::string_view text) const;

    const PdfDocument& document_;
    TextStyle style_;
    double width_;
    std::vector<std::string> lines_;
};

}  // namespace ulvo::host
