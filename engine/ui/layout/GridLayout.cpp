/*
 * Lays out equal cells row by row, with a first row that may start later and hold fewer.
 * RowLengths decides how many cells a row takes, and both Measure and CellAt build on it, so the
 * measured block and the placed cells agree as long as they get the same width.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("columns", _columns);
    fields("firstRowInset", _firstRowInset);
    fields.Check(_cellSize.x + _spacing.x > 0, "cellSize", "a cell and its spacing must be wider than 0");
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float kRounding = 0.01f;
    if (_columns > 0) return _columns;
    // The last cell needs no spacing after it, so one is added to the width: 694 holds (694 + 18)
    // / 178 = 4 cells of 160 with spacing 18. The rounding keeps a width a hair too small from
    // losing a column, and the minimum of 1 keeps later divisions by the row length valid.
    return std::max(static_cast<int>((width + _spacing.x + kRounding) / (_cellSize.x + _spacing.x)), 1);
}

std::pair<int, int> GridLayout::RowLengths(float width) const {
    const int rest = ColumnsIn(width);
    if (_firstRowInset <= 0) return {rest, rest};
    // A first row with no room at all stays empty.
    const int first = width - _firstRowInset < _cellSize.x ? 0 : ColumnsIn(width - _firstRowInset);
    // With cells 104 wide, spacing 6 and an inset of 264, a width of 700 gives 4 cells in the
    // first row and 6 in the others.
    return {std::min(first, rest), rest};
}

// The offset of a cell's top left corner from the block's, with y down.
Vec2 GridLayout::CellAt(int index, float width) const {
    const auto [first, rest] = RowLengths(width);
    const Vec2 pitch = _cellSize + _spacing;
    if (index < first) return {_firstRowInset + float(index) * pitch.x, 0};
    const int after = index - first;
    // The first row counts even when it is empty, hence the 1. With rows of 4 and then 6, index 11
    // is 7 after the first row, so it lands in column 1 of row 2.
    return Vec2(after % rest, after / rest + 1) * pitch;
}

Vec2 GridLayout::Measure(const std::vector<Child>& children, Vec2 room) const {
    if (children.empty()) return {};
    const int count = static_cast<int>(children.size());
    const auto [first, rest] = RowLengths(room.x);
    const int inFirst = std::min(first, count);
    const int below = count - inFirst;
    // Rounds up: 12 cells in rows of 4 and then 6 leave 8 below, which makes 1 + 13 / 6 = 3 rows.
    const int rows = 1 + (below + rest - 1) / rest;
    const float firstWidth = inFirst > 0 ? _firstRowInset + float(inFirst) * (_cellSize.x + _spacing.x) : 0;
    const float restWidth = float(std::min(rest, below)) * (_cellSize.x + _spacing.x);
    // Cells were counted with their spacing, so the one after the last is taken off again.
    return Vec2(std::max(firstWidth, restWidth), float(rows) * (_cellSize.y + _spacing.y)) - _spacing;
}

void GridLayout::Place(const std::vector<Child>& children, const Rect& room) const {
    // With an inset, the rows keep to the room's left edge, since the inset is measured from there.
    Vec2 size = Measure(children, room.Size());
    if (_firstRowInset > 0) size.x = room.width;
    const Rect block = Align(size, room);
    int index = 0;
    for (const Child& child : children) {
        const Vec2 offset = CellAt(index, room.width);
        // Offsets run down from the block's top while rectangles have y up, so the cell's height
        // comes off as well to reach its lower edge.
        child.Place({block.x + offset.x, block.Max().y - offset.y - _cellSize.y, _cellSize.x, _cellSize.y});
        ++index;
    }
}

}  // namespace saltpaw
