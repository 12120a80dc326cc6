/*
 * Sets a target's rotation from a direction: a half turn about y for leftwards, and a clamped tilt
 * about z.
 */
#include "game/view/systems/DirectionRotateSystem.h"

#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"

namespace saltpaw {

void DirectionRotateSystem::Describe(Fields& fields) {
    fields("maxAngle", maxAngle);
    fields("rotationOffset", rotationOffset);
}

void DirectionRotateSystem::UpdateDirX(Vec2 direction) {
    Turn(direction, 0);
}

void DirectionRotateSystem::UpdateRot(Vec2 direction) {
    // Dropping the sign of x gives left and right the same tilt. Below, 330 becomes -30, so that
    // the clamp bounds both ways.
    float tilt = Pimble::GetAngleRange360By2D({1, 0}, {std::abs(direction.x), direction.y});
    if (tilt > 180) tilt -= 360;
    Turn(direction, rotationOffset + std::clamp(tilt, -maxAngle, maxAngle));
}

void DirectionRotateSystem::Turn(Vec2 direction, float tilt) {
    if (_target) _target->SetRotation(Euler(0, direction.x >= 0 ? 0 : 180, tilt));
}

}  // namespace saltpaw
