#include "engine/ui/layout/GridLayout.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("columns", _columns);
    fields.Check(_cellSize.x + _spacing.x > 0, "cellSize", "a cell and its spacing must be wider than 0");
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float kRounding = 0.01f;
    if (_columns > 0) return _columns;
    return std::max(static_cast<int>((width + _spacing.x + kRounding) / (_cellSize.x + _spacing.x)), 1);
}

Vec2 GridLayout::Measure(const std::vector<Child>& children, Vec2 room) const {
    if (children.empty()) return {};
    const int count = static_cast<int>(children.size());
    const int columns = std::min(ColumnsIn(room.x), count);
    const int rows = (count + columns - 1) / columns;
    return Vec2(columns, rows) * (_cellSize + _spacing) - _spacing;
}

void GridLayout::Place(const std::vector<Child>& children, const Rect& room) const {
    const Rect block = Align(Measure(children, room.Size()), room);
    const int columns = ColumnsIn(room.width);
    int index = 0;
    for (const Child& child : children) {
        const Vec2 offset = Vec2(index % columns, index / columns) * (_cellSize + _spacing);
        child.Place({block.x + offset.x, block.Max().y - offset.y - _cellSize.y, _cellSize.x, _cellSize.y});
        ++index;
    }
}

}  // namespace saltpaw
