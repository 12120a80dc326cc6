#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "tests/support/Finger.h"

namespace saltpaw {

class NavAgent;
class Session;

/// What the goal player does with its thumb. Each operation steps the game until it is done, and gives up when its time
/// is over or the phase changes.
class Hands {
public:
    using Condition = std::function<bool()>;

    explicit Hands(Session& session);

    /// Steers round what is in the way, and round the hatch unless that is the target; then lets go.
    bool GoTo(Vec2 target, const Condition& isNearEnough = {}, double seconds = 25);
    /// Stands still.
    bool WaitUntil(const Condition& condition, double seconds);
    void Wait(double seconds);

    /// Scrolls to it first, if need be.
    bool Tap(const Component& target);
    void CloseAllPopups();

private:
    Vec2 WayTo(Vec2 target);

    Session& _session;
    Finger _finger;
    Ref<NavAgent> _scout;
};

}  // namespace saltpaw
