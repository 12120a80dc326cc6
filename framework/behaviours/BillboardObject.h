#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Turns its object as the main camera is turned. It looks for the camera when it is enabled.
class BillboardObject final : public Component {
private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<Transform> _camera;
};

}  // namespace saltpaw
