#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/print/Drawing.h"

namespace ulvo::host {

/// A PDF in memory, drawn page after page with libharu. Failures are thrown as `PrintError`.
///
/// Its font is Helvetica, which every viewer has, and which covers the code page 1252.
class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();

    /// A UTF-8 text in the encoding of the fonts, one byte for each character. A control character becomes a blank,
    /// and a character that the fonts lack a question mark.
    std::string encode(std::string_view utf8);
    /// Whether `encode` has met a character that the fonts lack.
    bool hasReplacedCharacters() const { return replacedCharacters_; }
    double widthOf(std::string_view encoded, const Font& font) const;

    void setTitle(std::string_view utf8);
    /// For the pages added from now on; A4 at first.
    void setPageSize(Size size) { pageSize_ = size; }
    void addPage();

    // These draw on the page added last.
    void draw(const TextRun& run);
    void draw(const Line& line);
    void draw(const Box& box);

    /// The bytes of the file.
    std::string save();

private:
    struct Haru;

    std::unique_ptr<Haru> haru_;
    Size pageSize_{.width = 210, .height = 297};
    bool replacedCharacters_ = false;
};

}  // namespace ulvo::host
