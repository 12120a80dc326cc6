/*
 * Turns walking, waiting and tapping into finger input and session steps. While the cat walks, the
 * scout is asked for a fresh heading on each pass, the heading is bent round the hatch, and the
 * joystick is steered by it. Walking and waiting stop early when the cat changes between deck and
 * sea.
 */
#include "tools/playtest/players/Hands.h"

#include "engine/app/Input.h"
#include "engine/app/Time.h"
#include "engine/navigation/NavAgent.h"
#include "game/tycoon/popups/AwningPopup.h"
#include "game/tycoon/structures/pads/StructureHatchManholeController.h"
#include "game/view/UIManager.h"
#include "game/view/hud/ControllerUI.h"
#include "tools/playtest/players/Glance.h"
#include "tools/playtest/players/Session.h"

namespace saltpaw {

namespace {

constexpr float kArrived = 0.2f;
constexpr float kHatchBerth = 1.5f;
constexpr int kReactionFrames = 4;

/// Bends a heading so that it passes the hatch on the nearer side.
Vec2 AvoidHatch(Vec2 heading, Vec2 hatch) {
    const Vec2 away = Glance::CatPosition() - hatch;
    // Near the hatch, a heading that already leads away from it needs no bending.
    if (Length(away) > kHatchBerth || glm::dot(heading, away) > 0) return heading;
    // A quarter turn of `away` runs along the edge of the hatch's circle. With `away` (0, -1) and
    // heading (0.6, 0.8), sideways is (1, 0), which agrees with the heading and is kept.
    const Vec2 sideways = Normalized(Vec2(-away.y, away.x));
    return glm::dot(sideways, heading) >= 0 ? sideways : -sideways;
}

}  // namespace

Hands::Hands(Session& session) : _session(session) {
    SceneObject& scout = SceneObject::Create("Scout");
    scout.SetActive(false);
    _scout = scout.AddComponent<NavAgent>();
    // `WayTo` reads the velocity straight after setting the destination, with no step in which
    // speed could build up.
    _scout->acceleration = 10'000;
}

// An agent that starts where the cat is knows which way the path leads. It is off again before the game runs.
Vec2 Hands::WayTo(Vec2 target) {
    _scout->GetTransform().SetPosition2D(Glance::CatPosition());
    _scout->Object().SetActive(true);
    _scout->SetDestination(ToVec3(target));
    const bool isThere = Distance(Vec2(_scout->Destination()), Glance::CatPosition()) < kArrived;
    // A zero heading is how `GoTo` learns that the cat is there.
    const Vec2 heading = isThere ? Vec2() : Normalized(Vec2(_scout->Velocity()));
    _scout->Object().SetActive(false);
    return heading;
}

bool Hands::GoTo(Vec2 target, const Condition& isNearEnough, double seconds) {
    const bool isOnDeck = Glance::IsOnDeck();
    const auto* hatch = Glance::CurrentStage().GetComponentInChildren<StructureHatchManholeController>();
    // A target within the berth could not be reached if the cat were kept out of it.
    const bool avoidsHatch = hatch && Distance(hatch->GetTransform().Position2D(), target) > kHatchBerth;

    bool hasArrived = false;
    for (const double end = Time::Now() + seconds; Time::Now() < end && Glance::IsOnDeck() == isOnDeck;) {
        Vec2 heading = WayTo(target);
        hasArrived = heading == Vec2() || (isNearEnough && isNearEnough());
        if (hasArrived) break;
        if (avoidsHatch) heading = AvoidHatch(heading, hatch->GetTransform().Position2D());
        // When the finger cannot steer, the popups are closed and the next pass tries again.
        if (!_finger.Steer(*TheJoystick(), heading)) CloseAllPopups();
        // Close to the target it steers on every frame, as four at a time could carry the cat past
        // the arrival radius.
        _session.Step(Distance(Glance::CatPosition(), target) < 1 ? 1 : kReactionFrames);
    }
    _finger.Lift();
    _session.Step();
    return hasArrived;
}

bool Hands::WaitUntil(const Condition& condition, double seconds) {
    const bool isOnDeck = Glance::IsOnDeck();
    for (const double end = Time::Now() + seconds; Time::Now() < end && Glance::IsOnDeck() == isOnDeck;) {
        if (condition()) return true;
        _session.Step(kReactionFrames);
    }
    return false;
}

void Hands::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Hands::Tap(const Component& target) {
    if (!_finger.ScrollTo(target)) return false;
    _finger.Tap(target);
    Wait(0.6);
    return true;
}

void Hands::CloseAllPopups() {
    // A popup that ignores the back button keeps this going until `Step` ends the run.
    while (UIManager::Instance()->Object().GetComponentInChildren<AwningPopup>()) {
        Input::Current().SendBack();
        _session.Step(kReactionFrames);
    }
}

}  // namespace saltpaw
