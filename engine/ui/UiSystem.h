#pragma once

#include <vector>

#include "engine/app/PerApp.h"
#include "engine/core/ActiveList.h"
#include "engine/ui/touch/TouchRouter.h"

namespace saltpaw {

class Canvas;
class ComponentRegistry;
class LayoutController;

/// Runs the interface: touches at the start of a frame, and at its end the layouts that something has changed for.
class UiSystem {
public:
    static UiSystem& Current() { return PerApp<UiSystem>(); }

    UiSystem();

    /// The frontmost object that catches a touch at that point of the screen, on any canvas.
    SceneObject* Raycast(Vec2 point);

    const TouchRouter& Touches() const { return _touches; }

    /// Does now what would be done at the end of the frame, for a caller that must read sizes or places.
    void UpdateLayout();

private:
    friend class Canvas;
    friend class LayoutController;

    void FollowScreen();

    ActiveList<Canvas> _canvases;
    ActiveList<LayoutController> _staleLayouts;
    TouchRouter _touches;
    Vec2 _screenSize;
};

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace saltpaw
