#pragma once

#include <string>

/// What can stand on a page. Lengths are millimetres, from the top left corner; only font sizes are points.
namespace ulvo::host {

inline constexpr double pointsPerMillimetre = 72 / 25.4;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

/// Each share from 0 to 1.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
};

struct Font {
    double points = 0;
    bool bold = false;

    double size() const { return points / pointsPerMillimetre; }
    double lineHeight() const { return 1.3 * size(); }
};

/// One line of text.
struct TextRun {
    /// In the encoding of the fonts; see `PdfDocument::encode`.
    std::string text;
    /// Where the baseline begins.
    Point origin;
    Font font;
    Colour colour;
    /// Counter-clockwise, in radians.
    double angle = 0;
};

struct Line {
    Point from;
    Point to;
    double thickness = 0;
    Colour colour;
};

/// A filled rectangle.
struct Box {
    Point corner;
    Size size;
    Colour colour;
};

}  // namespace ulvo::host
