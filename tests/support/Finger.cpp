/*
 * Turns gestures into touch events and sends them to `Input`, after working out where on the
 * screen a component lies. Press, move and lift only send; the gestures built from them step the
 * app between events, so that each frame sees one stage of the gesture. Reachability is decided by
 * a raycast through the UI, and both steering and scrolling rely on it. The finger remembers its
 * last point, where it went down and which stick it holds.
 */
#include "tests/support/Finger.h"

#include <optional>

#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"

namespace saltpaw {
namespace {

// Without a canvas above the component, the point is taken to be on the screen already.
Vec2 ToScreen(const Component& onCanvas, Vec2 world) {
    const Canvas* canvas = onCanvas.Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen(world) : world;
}

bool Reaches(Vec2 point, const Component& target) {
    if (!Rect::FromCorners({0, 0}, Screen::Current().Size()).Contains(point)) return false;
    const SceneObject* caught = UiSystem::Current().Raycast(point);
    // Catching an object below the target counts as well, such as a label on a button.
    return caught && caught->GetTransform().IsChildOf(target.GetTransform());
}

/// The lowest spot on the stick's middle line that nothing covers.
std::optional<Vec2> FreeSpot(Joystick& stick) {
    const Rect area = stick.GetRect().LocalRect();
    // Shares of the stick's height, tried in this order; the first that a touch can reach wins. In
    // an area from -100 to 100, 0.25 means -50.
    for (const float height : {0.25f, 0.15f, 0.05f, 0.5f, 0.75f, 0.95f}) {
        const Vec2 local = area.Min() + area.Size() * Vec2(0.5f, height);
        const Vec2 point = ToScreen(stick, stick.GetTransform().LocalToWorld().Point(local));
        if (Reaches(point, stick)) return point;
    }
    return std::nullopt;
}

void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) App::Current().Step();
}

}  // namespace

Vec2 Finger::PointOf(const Component& target) {
    // Rectangles of objects that were just spawned or changed are only right after a layout pass.
    UiSystem::Current().UpdateLayout();
    return ToScreen(target, UiRect::Of(target.Object()).WorldCenter());
}

bool Finger::CanReach(const Component& target) {
    return Reaches(PointOf(target), target);
}

void Finger::Press(Vec2 point) {
    // A finger that is still down is lifted first, so no two downs follow each other without an
    // up.
    Lift();
    _isDown = true;
    _point = _pressPoint = point;
    Input::Current().Send({TouchPhase::Down, point, _id});
}

void Finger::MoveTo(Vec2 point) {
    _point = point;
    Input::Current().Send({TouchPhase::Moved, point, _id});
}

void Finger::Lift() {
    _stick = nullptr;
    // Clears the flag as it reads it, so lifting twice sends a single up.
    if (std::exchange(_isDown, false)) Input::Current().Send({TouchPhase::Up, _point, _id});
}

bool Finger::Steer(Joystick& stick, Vec2 direction) {
    if (_stick != &stick || !stick.IsHeld()) {
        const std::optional<Vec2> spot = FreeSpot(stick);
        if (!spot) return false;
        Press(*spot);
        // Has to come after `Press`, whose `Lift` clears the held stick.
        _stick = stick;
    }
    // The offset counts from where the finger went down, not from the middle of the stick. With a
    // radius of 100 at scale 0.5, the direction (1, 0) moves it 50 to the right.
    MoveTo(_pressPoint + direction * stick.Radius() * stick.GetTransform().WorldScale().x);
    return true;
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Step();
    Lift();
    Step();
}

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
    constexpr int kRestFrames = 30;
    Sweep(from, to, frames);
    Step(kRestFrames);
    Lift();
    Step();
}

void Finger::Fling(Vec2 from, Vec2 to, int frames) {
    Sweep(from, to, frames);
    Lift();
    Step();
}

bool Finger::ScrollTo(const Component& target) {
    constexpr int kMaxDrags = 40;
    ScrollView* view = target.Object().GetComponentInParent<ScrollView>();
    for (int drags = 0; view && drags < kMaxDrags && !CanReach(target); ++drags) {
        const Vec2 middle = PointOf(*view);
        // Half the view's size, so a drag from its middle ends within the view. A target 1000 away
        // in a view 600 high takes a drag of 300 first, and later rounds do the rest.
        const Vec2 reach = view->GetRect().Size() * view->GetTransform().WorldScale().x / 2.0f;
        const Vec2 way =
            glm::clamp(middle - PointOf(target), -reach, reach) * (view->IsVertical() ? Vec2(0, 1) : Vec2(1, 0));
        if (Length(way) <= 2 * TouchRouter::kDragThreshold * Canvas::ScreenScale()) break;  // It would be a tap.
        Drag(middle, middle + way);
    }
    return CanReach(target);
}

void Finger::Sweep(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last frame's share is exactly 1, so the sweep ends on `to`. With 20 frames, each
        // covers a twentieth of the way.
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

}  // namespace saltpaw
