#pragma once

#include "engine/ui/UiRect.h"

namespace saltpaw {

/// Sizes or places rectangles, at the end of a frame in which something that it depends on has changed. What it
/// changes wakes the controllers around it in turn, until all are content.
class LayoutController : public Component {
public:
    /// Wakes the controllers on that object.
    static void Invalidate(const SceneObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    virtual void Arrange(UiRect& rect) = 0;

    ActiveList<LayoutController>::Entry _staleEntry;
};

}  // namespace saltpaw
