#pragma once

#include "host/print/Drawing.h"
#include "host/print/TemplateElement.h"

/// The attributes that layout elements share.
namespace ulvo::host {

/// The millimetres that a position or a length may have.
inline constexpr TemplateElement::Range lengths{.least = 0, .most = 5000};

/// `x` and `y`.
Point readPosition(const TemplateElement& element);
/// `breite` and `hoehe`.
Size readSize(const TemplateElement& element);
/// `farbe`, written as #rrggbb; black when absent.
Colour readColour(const TemplateElement& element);
/// `staerke` and `farbe`; the ends are left to the caller.
Line readLineStyle(const TemplateElement& element);

struct TextStyle {
    Font font{};
    Colour colour{};
    /// The share of a line's spare width that lies before the text.
    double indent = 0;
};

/// `groesse`, `schrift` (normal, fett), `farbe` and `ausrichtung` (links, mitte, rechts).
TextStyle readTextStyle(const TemplateElement& element);

}  // namespace ulvo::host
