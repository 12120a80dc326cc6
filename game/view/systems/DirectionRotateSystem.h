#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Turns something that is drawn facing right towards a direction.
class DirectionRotateSystem {
public:
    void Describe(Fields& fields);

    /// Without a target, turning does nothing.
    void Initialize(Transform* target) { _target = target; }

    /// Mirrors it for a direction to the left.
    void UpdateDirX(Vec2 direction);
    /// Mirrors it likewise, and tilts it up or down by at most `maxAngle`.
    void UpdateRot(Vec2 direction);

private:
    void Turn(Vec2 direction, float tilt);

    float maxAngle = 90;
    float rotationOffset = 0;
    Ref<Transform> _target;
};

}  // namespace saltpaw
