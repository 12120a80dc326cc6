#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace saltpaw {

/// A row or a column. Children keep their sizes, unless a `LayoutElement` or `stretch` says otherwise.
///
///     HorizontalLayout: {spacing: 18, align: Center}
///     VerticalLayout: {spacing: 18, padding: 28, stretch: true}  # every child as wide as the column
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    Vec2 Measure(const std::vector<Child>& children, Vec2 room) const override;
    void Place(const std::vector<Child>& children, const Rect& room) const override;
    float LengthOf(const Child& child) const;

    int _axis;
    float _spacing = 0;
    bool _stretch = false;
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace saltpaw
