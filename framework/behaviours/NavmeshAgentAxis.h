#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Keeps its object's agent from turning or tilting it, as suits a sprite.
class NavmeshAgentAxis final : public Component {
private:
    void OnCreate() override;
};

}  // namespace saltpaw
