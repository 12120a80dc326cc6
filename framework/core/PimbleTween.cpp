/*
 * Builds tweens from settings structs, which also name their fields for Fields, and makes a jump
 * that runs along with navigation movement. In the jump, the tween on the child also drives the
 * parent's agent, one step per update.
 */
#include "framework/core/PimbleTween.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/NavAgent.h"

namespace saltpaw::Pimble {

void PunchScaleInfo::Describe(Fields& fields) {
    fields("duration", duration);
    fields("punch", punch);
    fields("vibrato", vibrato);
    fields("elasticity", elasticity);
}

Tween PunchScaleInfo::Play(Transform& target) const {
    return Tween::PunchScale(target, punch, duration, vibrato, static_cast<float>(elasticity));
}

void DOShakeInfo::Describe(Fields& fields) {
    fields("duration", duration);
    fields("strength", strength);
    fields("vibrato", vibrato);
    fields("randomness", randomness);
}

Tween DOShakeInfo::Play(Transform& target) const {
    return Tween::ShakePosition(target, duration, strength, vibrato, randomness);
}

void CustomEase::Describe(Fields& fields) {
    fields("duration", duration);
    fields("customEase", customEase);
}

Tween AppearLikeFountain(Transform& childObject, Transform& targetParent, Vec3 destPosition, float duration,
                         float jumpHeight, const Curve& jumpEase) {
    const Vec3 way = destPosition - childObject.Position();
    Ref<NavAgent> agent = targetParent.Object().GetComponent<NavAgent>();
    const bool isAdded = !agent;
    // Remembered in isAdded, because only an agent made here may be removed on landing.
    if (isAdded) agent = targetParent.Object().AddComponent<NavAgent>();

    // The last frame is cut to the time that is left, so that a long one does not carry it past the destination.
    auto travel = [agent, way, duration, done = 0.0f]() mutable {
        // done is the share of the way covered. With a duration of 0.5 and frames of 0.2 it goes
        // 0.4, 0.8, 1, so the steps add up to the whole way; a duration of 0 makes it 1 at once.
        const float before = std::exchange(done, duration > 0 ? std::min(done + Time::Delta() / duration, 1.0f) : 1);
        if (agent) agent->Move(way * (done - before));
    };
    const auto land = [agent, isAdded] {
        if (isAdded && agent) agent->DestroyComponent();
    };
    const Tween jump = Tween::LocalMoveY(childObject, jumpHeight, duration).SetEase(jumpEase);
    return Tween::Sequence().Append(jump.OnUpdate(travel).OnComplete(land)).BindTo(childObject);
}

}  // namespace saltpaw::Pimble
