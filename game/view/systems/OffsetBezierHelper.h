#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/core/OffsetBezierSystem.h"
#include "framework/core/Pimble.h"

namespace saltpaw {

namespace OffsetBezierHelper {

/// A curved flight whose bend is drawn once and whose end follows `getEndPos`. `onUpdate` hears the progress before
/// each step. Bind the tween to whatever the callbacks capture.
template <class GetStart, class GetEnd, class SetPos>
Tween DoBezierCurve(GetStart getStartPos, GetEnd getEndPos, SetPos setPos, float duration,
                    const OffsetBezierSystem& system, Handler<float> onUpdate = {}) {
    const Vec3 p0 = getStartPos();
    const Vec3 firstEnd = getEndPos();
    const Vec3 direction = Pimble::GetDirectionWithNoZ(p0, firstEnd);
    const Vec3 p1 = system.GetPoint1(p0, direction);
    const Vec3 p2 = system.GetPoint2(firstEnd, direction);
    const auto step = [=](float t) {
        onUpdate(t);
        setPos(ToVec3(OffsetBezierSystem::Bezier(p0, p1, p2, getEndPos(), t)));
    };
    return Tween::Value(0.0f, 1.0f, duration, step).SetEase(Ease::Linear);
}

}  // namespace OffsetBezierHelper

}  // namespace saltpaw
