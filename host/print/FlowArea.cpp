/*
 * Lays out flowing content in two phases. The constructor turns the template's children into rows
 * and lines with their gaps; `prepare` then expands texts, breaks them and places each finished
 * mark on a page of the area's own list, and `draw` only replays the marks of one page. `prepare`
 * must therefore run first, and the number of pages that it returns is known before anything is
 * drawn. Vertical space is handed out by `reserve` alone, which also starts new pages.
 */
#include "host/print/FlowArea.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "host/print/Paragraph.h"

namespace ulvo::host {
namespace {

constexpr std::string_view fieldValueVariable = "feld.wert";

double readGap(const TemplateElement& element) {
    constexpr double usualGap = 1.5;
    return element.number("abstand", lengths, usualGap);
}

}  // namespace

// The limits build on members set before them: `bottom_` needs `corner_`, and `followingTop_`
// needs both. Members are initialised in the order of their declaration, so that order must stay.
FlowArea::FlowArea(const TemplateElement& element, const LayoutClasses& classes)
    : corner_(readPosition(element)),
      width_(element.number("breite", lengths)),
      bottom_(element.number("bisY", {.least = corner_.y, .most = lengths.most})),
      followingTop_(element.number("folgeY", {.least = 0, .most = bottom_}, corner_.y)) {
    std::vector<Cell> columns;
    for (const TemplateElement& child : element.children) {
        switch (classes.classOf(child)) {
            case LayoutClass::zeile:
                addRow(child, {{.x = corner_.x, .width = width_, .style = readTextStyle(child), .source = child.text}});
                break;
            case LayoutClass::trennlinie: {
                // Copied, since the optimiser of g++ 12 takes a move of the variant for a read of an unset Row.
                const Item line{.gap = readGap(child), .content = readLineStyle(child)};
                items_.push_back(line);
                break;
            }
            case LayoutClass::spalteDef:
                // Each column starts where the one before ends: from x = 20, widths of 30 and 50
                // put the columns at 20 and 50, and a third one at 100.
                columns.push_back({.x = columns.empty() ? corner_.x : columns.back().x + columns.back().width,
                                   .width = child.number("breite", lengths),
                                   .style = readTextStyle(child)});
                break;
            case LayoutClass::tabellenZeile:
                // The columns go in as a copy, so each row starts with empty cells, and a column
                // defined later affects only the rows after it.
                addRow(child, readCells(child, columns, classes));
                break;
            default:
                child.refuseAsUnknown();
        }
    }
}

std::vector<FlowArea::Cell> FlowArea::readCells(const TemplateElement& row, std::vector<Cell> columns,
                                                const LayoutClasses& classes) {
    // Cells fill the columns from the left. A row may have fewer cells than columns, and the rest
    // stay empty, but not more.
    auto column = columns.begin();
    for (const TemplateElement& cell : row.children) {
        if (classes.classOf(cell) != LayoutClass::spalte) cell.refuseAsUnknown();
        if (column == columns.end()) cell.refuse("die Spalte ist nicht definiert");
        (column++)->source = cell.text;
    }
    return columns;
}

void FlowArea::addRow(const TemplateElement& element, std::vector<Cell> cells) {
    Row row{.cells = std::move(cells), .field{}};
    if (element.find("feld") != nullptr) row.field.emplace(element);
    items_.push_back({.gap = readGap(element), .content = std::move(row)});
}

std::size_t FlowArea::prepare(LayoutContext& context) {
    // `y_` needs no reset, since `reserve` does not use it for the first page.
    pages_.clear();
    for (const Item& item : items_) {
        std::visit([&](const auto& content) { place(context, content, item.gap); }, item.content);
    }
    return pages_.size();
}

void FlowArea::draw(LayoutContext& context, const Page& page) const {
    // Another element may need more pages than this area fills.
    if (page.index >= pages_.size()) return;
    for (const auto& mark : pages_[page.index]) {
        std::visit([&](const auto& shape) { context.document.draw(shape); }, mark);
    }
}

void FlowArea::place(LayoutContext& context, const Row& row, double gap) {
    if (!row.field) return placeCells(context, row.cells, gap);
    for (const std::string& value : row.field->of(context.daten)) {
        // Set before the cells are expanded, so each round sees its own value. A field without
        // values prints nothing and takes no gap.
        context.variables.set(fieldValueVariable, value);
        placeCells(context, row.cells, gap);
    }
    // Keeps the last value from showing up in texts that are expanded later.
    context.variables.set(fieldValueVariable, "");
}

void FlowArea::place(LayoutContext& /*context*/, Line line, double gap) {
    const double y = reserve(gap, line.thickness);
    line.from = {.x = corner_.x, .y = y};
    line.to = {.x = corner_.x + width_, .y = y};
    pages_.back().emplace_back(line);
}

void FlowArea::placeCells(LayoutContext& context, const std::vector<Cell>& cells, double gap) {
    std::vector<Paragraph> paragraphs;
    std::size_t lineCount = 0;
    double lineHeight = 0;
    // All cells are broken first, since the longest one sets the number of lines and the largest
    // font their height. When no cell has a line, the row takes no room.
    for (const Cell& cell : cells) {
        paragraphs.emplace_back(context.document, context.variables.expand(cell.source), cell.style, cell.width);
        lineCount = std::max(lineCount, paragraphs.back().lineCount());
        lineHeight = std::max(lineHeight, cell.style.font.lineHeight());
    }
    // Line by line, since one value may be longer than a page.
    for (std::size_t line = 0; line < lineCount; ++line) {
        const double y = reserve(line == 0 ? gap : 0, lineHeight);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (line >= paragraphs[i].lineCount()) continue;
            pages_.back().emplace_back(paragraphs[i].line(line, {.x = cells[i].x, .y = y}));
        }
    }
}

// With `bottom_` 250 and `folgeY` 20, a height of 5 and a gap of 1.5 after `y_` = 245 would end at
// 251.5, so it goes to a new page at 20 and `y_` becomes 25. The gap is dropped at the top of a
// page. What is taller than the area is still placed, on a page of its own, so the layout always
// moves on.
double FlowArea::reserve(double gap, double height) {
    double top = y_ + gap;
    if (pages_.empty() || top + height > bottom_) {
        top = pages_.empty() ? corner_.y : followingTop_;
        pages_.emplace_back();
    }
    y_ = top + height;
    return top;
}

}  // namespace ulvo::host
