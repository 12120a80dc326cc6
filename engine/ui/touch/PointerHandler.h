#pragma once

#include "engine/math/Math.h"

namespace saltpaw {

/// A finger on a canvas.
struct Pointer {
    int finger = 0;
    Vec2 position;  ///< In the world space of that canvas.
};

/// For a component that can be pressed. A touch goes to the live handlers of the first object that has any, from the
/// one that caught it upwards, and stays with them until it ends. A handler that stops being live hears no more.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerMove(const Pointer&) {}
    /// Also when the touch is cancelled, or a drag takes it away.
    virtual void OnPointerUp(const Pointer&) {}
    /// After `OnPointerUp`, when the finger was lifted where it would press the same object.
    virtual void OnPointerClick(const Pointer&) {}

    /// Whether it keeps a moving finger from the `DragHandler` above it.
    virtual bool KeepsDrag() const { return false; }

protected:
    ~PointerHandler() = default;
};

/// For a component that takes a touch away from what is below it, once the finger has moved some way.
class DragHandler {
public:
    /// A finger has come down on it or below it. True takes the touch at once, so that nothing is pressed.
    virtual bool OnGrab(const Pointer&) = 0;
    virtual void OnBeginDrag(const Pointer&) = 0;
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) = 0;

protected:
    ~DragHandler() = default;
};

}  // namespace saltpaw
