#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Spins its object about the chosen axes, whatever the time scale.
class RotateAxis final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees a second.
    void UpdateSpeed(float newSpeed) { speed = newSpeed; }

private:
    void OnUpdate() override;

    float speed = 25;
    bool AxisX = false;
    bool AxisY = false;
    bool AxisZ = false;
    Vec3 eulerAngles;
    Quat _written;
};

}  // namespace saltpaw
