#pragma once

#include <cstddef>
#include <string>

#include "host/print/LayoutElement.h"
#include "host/print/Styles.h"

/// The layout elements that have a fixed place. Styles.h lists the attributes that they share.
namespace ulvo::host {

/// XMLHaruErstelleDokument: `breite` and `hoehe` of the pages. Its text is the title of the document.
class DocumentSetup final : public LayoutElement {
public:
    explicit DocumentSetup(const TemplateElement& element);
    std::size_t prepare(LayoutContext& context) override;

private:
    Size size_;
    std::string title_;
};

/// Stands on the pages that `seiten` names: alle, erste or leere.
class FixedElement : public LayoutElement {
public:
    void draw(LayoutContext& context, const Page& page) const final;

protected:
    explicit FixedElement(const TemplateElement& element);

private:
    enum class Pages { all, first, empty };

    virtual void paint(LayoutContext& context) const = 0;

    Pages pages_;
};

/// XMLHaruDruckText: a text below and right of `x`, `y`, in at most `zeilen` lines (one by default) of `breite`.
class TextBlock final : public FixedElement {
public:
    explicit TextBlock(const TemplateElement& element);

private:
    void paint(LayoutContext& context) const override;

    std::string source_;
    TextStyle style_;
    Point corner_;
    double width_;
    std::size_t maxLines_;
};

/// XMLHaruDruckTextFrei: one line with its middle at `x`, `y`, turned counter-clockwise by `winkel` degrees.
class TurnedText final : public FixedElement {
public:
    explicit TurnedText(const TemplateElement& element);

private:
    void paint(LayoutContext& context) const override;

    std::string source_;
    TextStyle style_;
    Point middle_;
    double radians_;
};

/// XMLHaruDruckLinie: from `x`, `y` to `bisX`, `bisY`.
class StraightLine final : public FixedElement {
public:
    explicit StraightLine(const TemplateElement& element);

private:
    void paint(LayoutContext& context) const override { context.document.draw(line_); }

    Line line_;
};

/// XMLHaruDruckRechteck: `x`, `y`, `breite` and `hoehe`, filled with `farbe`.
class Rectangle final : public FixedElement {
public:
    explicit Rectangle(const TemplateElement& element);

private:
    void paint(LayoutContext& context) const override { context.document.draw(box_); }

    Box box_;
};

}  // namespace ulvo::host
