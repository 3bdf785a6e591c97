#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/print/FieldValues.h"
#include "host/print/LayoutClasses.h"
#include "host/print/Styles.h"

namespace ulvo::host {

/// XMLHaruLaufdatenbereich: content that flows from `x`, `y` down to `bisY` in the width `breite`, and goes on at
/// `folgeY` of as many further pages as it needs. It holds, each `abstand` below the one before:
///  - XMLHaruDruckZeile, a paragraph of the full width;
///  - XMLHaruDruckTrennlinie, a line of the full width;
///  - XMLHaruTabellenZeile, a row of XMLHaruDruckSpalte cells. The XMLHaruDruckSpalteDef elements before it give their
///    `breite` and text style, from left to right.
///
/// A paragraph or row that names a data field (see `FieldValues`) is printed once for each of its values, which it
/// reads as ${feld.wert}. The area prints no field that it does not name.
class FlowArea final : public LayoutElement {
public:
    FlowArea(const TemplateElement& element, const LayoutClasses& classes);

    std::size_t prepare(LayoutContext& context) override;
    void draw(LayoutContext& context, const Page& page) const override;

private:
    struct Cell {
        double x = 0;
        double width = 0;
        TextStyle style{};
        std::string source{};
    };
    struct Row {
        std::vector<Cell> cells;
        std::optional<FieldValues> field;
    };
    struct Item {
        double gap;
        std::variant<Row, Line> content;
    };
    using Marks = std::vector<std::variant<TextRun, Line>>;

    static std::vector<Cell> readCells(const TemplateElement& row, std::vector<Cell> columns,
                                       const LayoutClasses& classes);
    void addRow(const TemplateElement& element, std::vector<Cell> cells);

    void place(LayoutContext& context, const Row& row, double gap);
    void place(LayoutContext& context, Line line, double gap);
    void placeCells(LayoutContext& context, const std::vector<Cell>& cells, double gap);
    /// Takes room on the last page or a new one, and gives its top.
    double reserve(double gap, double height);

    Point corner_;
    double width_;
    double bottom_;
    double followingTop_;
    std::vector<Item> items_;

    std::vector<Marks> pages_;
    double y_ = 0;  ///< The end of what stands on the last page.
};

}  // namespace ulvo::host
