#pragma once

#include <vector>

#include "engine/app/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/touch/PointerHandler.h"

namespace saltpaw {

class Canvas;
class Component;
class SceneObject;

/// Turns each finger's touches into the calls of `PointerHandler` and `DragHandler`.
class TouchRouter {
public:
    /// How far a finger moves, in pixels of the reference screen, before a press becomes a drag.
    static constexpr float kDragThreshold = 20;

    void Route(const Touch& touch);

    /// Whether a finger that came down on this object is still pressing it.
    bool IsPressing(const SceneObject& object) const;

private:
    struct Contact {
        Pointer pointer;
        Vec2 screenOrigin;
        Vec2 screenPosition;
        Ref<Canvas> canvas;
        Ref<SceneObject> pressed;
        Ref<Component> dragged;
        bool isDragging = false;
    };

    void Begin(const Touch& touch);
    static void Move(Contact& contact, Vec2 point);
    static void BeginDrag(Contact& contact);
    static void End(const Contact& contact, bool mayClick);

    std::vector<Contact> _contacts;
};

}  // namespace saltpaw
