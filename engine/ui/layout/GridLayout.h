#pragma once

#include <utility>

#include "engine/ui/layout/LayoutGroup.h"

namespace saltpaw {

/// Cells of one size, row by row. Without `columns`, a row takes as many as fit. `firstRowInset` keeps that much of the
/// first row's start free, for something that lies there, and the rows after it use the whole width.
///
///     GridLayout: {cellSize: [160, 160], spacing: 18, columns: 4}
///     GridLayout: {cellSize: [104, 52], spacing: 6, firstRowInset: 264}
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Measure(const std::vector<Child>& children, Vec2 room) const override;
    void Place(const std::vector<Child>& children, const Rect& room) const override;
    int ColumnsIn(float width) const;
    /// Of the first row, and of each after it.
    std::pair<int, int> RowLengths(float width) const;
    Vec2 CellAt(int index, float width) const;

    Vec2 _cellSize{100};
    Vec2 _spacing;
    int _columns = 0;
    float _firstRowInset = 0;
};

}  // namespace saltpaw
