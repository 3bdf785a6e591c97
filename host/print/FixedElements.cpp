/*
 * Builds and draws the parts of a page whose place does not depend on the data. The constructors
 * read and check the attributes once; variables are expanded only when the title is set or a text
 * is painted, so a text can differ from page to page. FixedElement decides whether a page gets the
 * element and leaves the drawing to `paint`.
 */
#include "host/print/FixedElements.h"

#include <cmath>
#include <numbers>

#include "host/print/Paragraph.h"

namespace ulvo::host {

DocumentSetup::DocumentSetup(const TemplateElement& element) : size_(readSize(element)), title_(element.text) {}

std::size_t DocumentSetup::prepare(LayoutContext& context) {
    context.document.setPageSize(size_);
    context.document.setTitle(context.variables.expand(title_));
    return 0;
}

FixedElement::FixedElement(const TemplateElement& element)
    : pages_(
          element.choice<Pages>("seiten", {{"alle", Pages::all}, {"erste", Pages::first}, {"leere", Pages::empty}})) {}

void FixedElement::draw(LayoutContext& context, const Page& page) const {
    if (pages_ == Pages::all || (pages_ == Pages::first ? page.index == 0 : page.empty)) paint(context);
}

// `zeilen` is at least 1, which `shortenTo` relies on: it reaches for the last line that it keeps.
TextBlock::TextBlock(const TemplateElement& element)
    : FixedElement(element),
      source_(element.text),
      style_(readTextStyle(element)),
      corner_(readPosition(element)),
      width_(element.number("breite", lengths)),
      maxLines_(static_cast<std::size_t>(element.number("zeilen", {.least = 1, .most = 1000}, 1))) {}

void TextBlock::paint(LayoutContext& context) const {
    // A ticket may have any length, and this runs for every page: do not break what cannot be shown.
    constexpr std::size_t moreBytesThanALineHolds = 2048;
    // Cuts in proportion to the lines allowed: 2048 bytes for one line, 6144 for three.
    const std::string text = context.variables.expand(source_).substr(0, maxLines_ * moreBytesThanALineHolds);
    Paragraph paragraph(context.document, text, style_, width_);
    // Must come before the loop, which draws every line that is left.
    paragraph.shortenTo(maxLines_);
    Point corner = corner_;
    for (std::size_t i = 0; i < paragraph.lineCount(); ++i) {
        context.document.draw(paragraph.line(i, corner));
        corner.y += style_.font.lineHeight();
    }
}

// The template gives degrees and the drawing takes radians: a `winkel` of 90 becomes pi / 2.
TurnedText::TurnedText(const TemplateElement& element)
    : FixedElement(element),
      source_(element.text),
      style_(readTextStyle(element)),
      middle_(readPosition(element)),
      radians_(element.number("winkel", {.least = -360, .most = 360}, 0) * std::numbers::pi / 180) {}

void TurnedText::paint(LayoutContext& context) const {
    // Capital height as a share of the font size. Half of it lowers the baseline, so that capitals
    // are centred on the middle and do not stand on it.
    constexpr double capitalHeight = 0.72;
    const std::string text = context.document.encode(context.variables.expand(source_));
    // From the middle back along the baseline, and down to it.
    const double back = context.document.widthOf(text, style_.font) / 2;
    const double down = capitalHeight * style_.font.size() / 2;
    const double cos = std::cos(radians_);
    const double sin = std::sin(radians_);
    // y grows downwards while the angle turns counter-clockwise, hence the signs. For a text 40
    // wide around (100, 150), angle 0 starts at (80, 150 + down); 90 degrees starts at (100 +
    // down, 170) and runs upwards.
    const Point origin{.x = middle_.x - back * cos + down * sin, .y = middle_.y + back * sin + down * cos};
    context.document.draw(
        TextRun{.text = text, .origin = origin, .font = style_.font, .colour = style_.colour, .angle = radians_});
}

StraightLine::StraightLine(const TemplateElement& element) : FixedElement(element), line_(readLineStyle(element)) {
    // Both ends are set after the style has filled the line, so whatever ends it came with are
    // replaced.
    line_.from = readPosition(element);
    line_.to = {.x = element.number("bisX", lengths), .y = element.number("bisY", lengths)};
}

Rectangle::Rectangle(const TemplateElement& element)
    : FixedElement(element),
      box_{.corner = readPosition(element), .size = readSize(element), .colour = readColour(element)} {}

}  // namespace ulvo::host
