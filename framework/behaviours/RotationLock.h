#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Holds its object at one world rotation, whatever its parents do: a label on a cat that turns round stays readable.
class RotationLock final : public Component {
public:
    void Describe(Fields& fields) override { fields("rotatoin", rotatoin); }

private:
    void OnLateUpdate() override { GetTransform().SetRotation(Euler(rotatoin)); }

    Vec3 rotatoin;  ///< Euler angles.
};

}  // namespace saltpaw
