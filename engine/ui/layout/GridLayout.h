#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace saltpaw {

/// Cells of one size, row by row. Without `columns`, a row takes as many as fit.
///
///     GridLayout: {cellSize: [160, 160], spacing: 18, columns: 4}
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Measure(const std::vector<Child>& children, Vec2 room) const override;
    void Place(const std::vector<Child>& children, const Rect& room) const override;
    int ColumnsIn(float width) const;

    Vec2 _cellSize{100};
    Vec2 _spacing;
    int _columns = 0;
};

}  // namespace saltpaw
