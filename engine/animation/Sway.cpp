/*
 * Records a rest pose and a phase at creation, then works out each frame's pose afresh from these
 * and the clock, so no error builds up over time.
 */
#include "engine/animation/Sway.h"

#include <cmath>

#include "engine/app/PerApp.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {
namespace {

// A type of its own, so that drawing phases leaves the sequence of the app's RandomSource alone.
struct SwayPhases : RandomSource {};

}  // namespace

void Sway::Describe(Fields& fields) {
    fields("angle", angle);
    fields("offset", offset);
    fields("stretch", stretch);
    fields("period", period);
    fields("lag", lag);
    fields.Check(period > 0, "period", "must be above zero");
}

void Sway::OnCreate() {
    const Transform& transform = GetTransform();
    _restPosition = transform.LocalPosition();
    _restRotation = transform.LocalRotation();
    _restScale = transform.LocalScale();

    const Sway* leader = transform.Parent() ? transform.Parent()->Object().GetComponentInParent<Sway>() : nullptr;
    // The leader's own OnCreate must have run by now, since that sets its phase.
    _phase = (leader ? leader->_phase : PerApp<SwayPhases>().Value()) - lag;
}

void Sway::OnUpdate() {
    // With period 2 and phase 0.25, time 3 gives 1.75, so cycle 0.75 and swing -1.
    const auto cycle = static_cast<float>(std::fmod(Time::Now() / period + _phase, 1.0));
    const float swing = std::sin(2 * kPi * cycle);

    Transform& transform = GetTransform();
    if (angle != 0) transform.SetLocalRotation(_restRotation * Euler(0, 0, angle * swing));
    if (offset != Vec2{}) transform.SetLocalPosition(_restPosition + ToVec3(offset * swing));
    if (stretch != Vec2{}) transform.SetLocalScale(_restScale * (Vec3(1) + ToVec3(stretch * swing)));
}

}  // namespace saltpaw
