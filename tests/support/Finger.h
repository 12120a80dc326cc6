#pragma once

#include "engine/app/Input.h"
#include "engine/core/Ref.h"

namespace saltpaw {

class Component;
class Joystick;

/// A player's finger. It acts through `Input` alone, so whatever would stop a real one stops it too.
class Finger {
public:
    explicit Finger(int id = 0) : _id(id) {}

    /// The middle of the component's rectangle, on the screen.
    static Vec2 PointOf(const Component& target);
    /// Whether a touch there would get to it: it shows, is on the screen, and is neither covered nor clipped away.
    static bool CanReach(const Component& target);

    // These only send the touch; the next frame sees it.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Lift();
    /// Holds the stick that way, at most 1 long, and takes hold of it again whenever the game has let go. False when
    /// there is no free spot of the stick to hold.
    bool Steer(Joystick& stick, Vec2 direction);

    // These step the app until the gesture is over.
    void Tap(Vec2 point);
    void Tap(const Component& target) { Tap(PointOf(target)); }
    /// Moves evenly and rests before it lifts, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to, int frames = 20);
    /// Lifts while it is still moving.
    void Fling(Vec2 from, Vec2 to, int frames = 8);
    /// Drags the scroll view above the target until the target can be reached. False if it never can.
    bool ScrollTo(const Component& target);

private:
    void Sweep(Vec2 from, Vec2 to, int frames);

    int _id;
    bool _isDown = false;
    Vec2 _point;
    Vec2 _pressPoint;
    Ref<Joystick> _stick;
};

}  // namespace saltpaw
