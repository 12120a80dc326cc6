#pragma once

#include <vector>

#include "engine/ui/layout/LayoutController.h"

namespace saltpaw {

/// Places the active children that have a rectangle. All groups take `padding` and `align` (an `Anchor`, at first
/// TopLeft); a `SizeFitter` beside one makes its rectangle hug the children.
class LayoutGroup : public LayoutController {
public:
    void Describe(Fields& fields) override;

    /// What the children and the padding take.
    Vec2 ContentSize();

protected:
    struct Child {
        void Place(Rect area) const;

        UiRect* rect;
        Vec2 size;  ///< The preferred one, or else its own.
        Vec2 preferredSize;
        float flexible = 0;
    };

    /// Where a block of that size goes in the room that it has.
    Rect Align(Vec2 size, const Rect& room) const;

private:
    virtual Vec2 Measure(const std::vector<Child>& children, Vec2 room) const = 0;
    virtual void Place(const std::vector<Child>& children, const Rect& room) const = 0;

    void Arrange(UiRect& rect) final;
    const std::vector<Child>& GatherChildren();

    Insets _padding;
    Anchor _align = Anchor::TopLeft;
    std::vector<Child> _children;
};

}  // namespace saltpaw
