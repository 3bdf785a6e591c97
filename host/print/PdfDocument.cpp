/*
 * Keeps a PDF in memory through libharu and draws text, lines and filled boxes into it. Lengths
 * come in as millimetres measured from the top left corner; `points` and `fromTop` turn them into
 * points from the bottom of the page. Text passes through `encode` first, so that measuring and
 * drawing see the same code page 1252 bytes. A page must be added before anything is drawn, and
 * `save` turns the whole document into a string. Groups of libharu calls end in `check`, which
 * throws the error that the document handle has kept.
 */
#include "host/print/PdfDocument.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <hpdf.h>

#include "host/print/PrintError.h"
#include "platform/CodePage.h"
#include "util/Conversions.h"
#include "util/Utf8.h"

namespace ulvo::host {
namespace {

// The same encoding under two names, libharu's and the converter's. They must change together, or
// the bytes from `encode` would show other glyphs.
constexpr char fontEncoding[] = "WinAnsiEncoding";
constexpr char fontCodePage[] = "CP1252";
/// Fonts measure in thousandths of their size.
constexpr double glyphUnits = 1000;

HPDF_REAL points(double millimetres) {
    return static_cast<HPDF_REAL>(millimetres * pointsPerMillimetre);
}

// Up to 0xFF the code page has the values of Unicode, except from 0x80 to 0x9F: U+00E4 is simply
// the byte 0xE4. Higher characters go through the converter, which gives 0x80 for the euro sign
// U+20AC. A result that is not exactly one byte counts as lacking.
std::optional<char> toFontCodePage(char16_t character) {
    // The range from 0x80 holds control characters in Unicode but printable ones in the code page,
    // so passing these values on would print wrong signs. Tabs and line feeds become blanks here
    // too.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return ' ';
    if (character <= 0xFF) return static_cast<char>(character);
    const auto converted = platform::fromUtf16({&character, 1}, fontCodePage);
    if (!converted.ok() || converted.value.size() != 1) return std::nullopt;
    return converted.value.front();
}

}  // namespace

/// libharu gets no error handler, since no exception may pass through its C code. It keeps its error and does nothing
/// with a null handle, so asking once after a group of calls is enough.
struct PdfDocument::Haru {
    // Must stay the first member, since the fonts are looked up in it. They and the pages belong
    // to the document and go with it.
    std::unique_ptr<_HPDF_Doc_Rec, decltype(&HPDF_Free)> document{HPDF_New(nullptr, nullptr), HPDF_Free};
    HPDF_Font regular = HPDF_GetFont(document.get(), "Helvetica", fontEncoding);
    HPDF_Font bold = HPDF_GetFont(document.get(), "Helvetica-Bold", fontEncoding);
    HPDF_Page page = nullptr;

    HPDF_Font fontFor(const Font& font) const { return font.bold ? bold : regular; }
    /// A PDF counts from the bottom of the page.
    HPDF_REAL fromTop(double y) const { return HPDF_Page_GetHeight(page) - points(y); }
    void fillWith(const Colour& colour) const { HPDF_Page_SetRGBFill(page, colour.red, colour.green, colour.blue); }

    // Nothing here resets libharu's error, so after one failure every later check throws as well.
    void check() const {
        const auto status = static_cast<std::uint16_t>(HPDF_GetError(document.get()));
        if (status == HPDF_OK) return;
        throw PrintError("Das PDF kann nicht erzeugt werden, libharu meldet 0x" + util::toHexString(status, true));
    }
};

// This first check also reports a document or a font that could not be made while `Haru` was
// initialised.
PdfDocument::PdfDocument() : haru_(std::make_unique<Haru>()) {
    HPDF_SetCompressionMode(haru_->document.get(), HPDF_COMP_TEXT);
    haru_->check();
}

// Defaulted here, where `Haru` is complete; the header only declares it, and `unique_ptr` could
// not delete it there.
PdfDocument::~PdfDocument() = default;

std::string PdfDocument::encode(std::string_view utf8) {
    std::string encoded;
    // The loop has no step of its own: decoding moves `position` past the character.
    for (std::size_t position = 0; position < utf8.size();) {
        const std::optional<char> byte = toFontCodePage(util::decodeNextCharacter(position, utf8));
        if (!byte) replacedCharacters_ = true;
        encoded += byte.value_or('?');
    }
    return encoded;
}

// Takes text that `encode` has already converted. The result has the unit of `font.size()`: 556
// glyph units at a size of 10 give 5.56.
double PdfDocument::widthOf(std::string_view encoded, const Font& font) const {
    const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(encoded.data());
    const auto measured = HPDF_Font_TextWidth(haru_->fontFor(font), bytes, static_cast<HPDF_UINT>(encoded.size()));
    return measured.width / glyphUnits * font.size();
}

void PdfDocument::setTitle(std::string_view utf8) {
    // `encode` turns a zero character into a blank, so the C string carries the whole title.
    HPDF_SetInfoAttr(haru_->document.get(), HPDF_INFO_TITLE, encode(utf8).c_str());
    haru_->check();
}

// The size is read at this moment, so a later `setPageSize` leaves this page as it is. The height
// has to be set before any drawing, because `fromTop` asks the page for it.
void PdfDocument::addPage() {
    haru_->page = HPDF_AddPage(haru_->document.get());
    HPDF_Page_SetWidth(haru_->page, points(pageSize_.width));
    HPDF_Page_SetHeight(haru_->page, points(pageSize_.height));
    haru_->check();
}

void PdfDocument::draw(const TextRun& run) {
    const auto cos = static_cast<HPDF_REAL>(std::cos(run.angle));
    const auto sin = static_cast<HPDF_REAL>(std::sin(run.angle));
    haru_->fillWith(run.colour);
    HPDF_Page_BeginText(haru_->page);
    HPDF_Page_SetFontAndSize(haru_->page, haru_->fontFor(run.font), static_cast<HPDF_REAL>(run.font.points));
    // The matrix turns the text counter-clockwise around its origin, with the angle in radians. At
    // angle 0 it is 1, 0, 0, 1 and just moves the text to its place. It has to be set between the
    // begin and the end of the text.
    HPDF_Page_SetTextMatrix(haru_->page, cos, sin, -sin, cos, points(run.origin.x), haru_->fromTop(run.origin.y));
    HPDF_Page_ShowText(haru_->page, run.text.c_str());
    HPDF_Page_EndText(haru_->page);
    haru_->check();
}

void PdfDocument::draw(const Line& line) {
    HPDF_Page_SetRGBStroke(haru_->page, line.colour.red, line.colour.green, line.colour.blue);
    HPDF_Page_SetLineWidth(haru_->page, points(line.thickness));
    HPDF_Page_MoveTo(haru_->page, points(line.from.x), haru_->fromTop(line.from.y));
    HPDF_Page_LineTo(haru_->page, points(line.to.x), haru_->fromTop(line.to.y));
    HPDF_Page_Stroke(haru_->page);
    haru_->check();
}

void PdfDocument::draw(const Box& box) {
    haru_->fillWith(box.colour);
    // A PDF rectangle grows upwards from its lower left corner, while `corner` is the upper left
    // one. A box at y = 10 with a height of 20 therefore starts 30 mm below the top.
    HPDF_Page_Rectangle(haru_->page, points(box.corner.x), haru_->fromTop(box.corner.y + box.size.height),
                        points(box.size.width), points(box.size.height));
    HPDF_Page_Fill(haru_->page);
    haru_->check();
}

std::string PdfDocument::save() {
    HPDF_Doc document = haru_->document.get();
    HPDF_SaveToStream(document);
    haru_->check();
    HPDF_UINT32 size = HPDF_GetStreamSize(document);
    std::string bytes(size, '\0');
    // `size` goes in as the room in the buffer and comes back as the number of bytes read, hence
    // the comparison afterwards.
    HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size != bytes.size()) throw PrintError("Das PDF kann nicht erzeugt werden, libharu liefert nur einen Teil");
    return bytes;
}

}  // namespace ulvo::host
