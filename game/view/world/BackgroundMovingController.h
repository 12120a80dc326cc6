#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Parallax: stands at a fraction of the player's position. At 1 it travels with the view.
class BackgroundMovingController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    float movingFactor = 0.01f;
};

}  // namespace saltpaw
