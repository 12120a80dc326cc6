#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Grows its object when it starts, once or back and forth, whatever the time scale.
class ScaleAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    float minScale = 0.8f;  ///< A factor of the scale that it has.
    float maxScale = 1.2f;  ///< A scale, not a factor.
    float duration = 1;
    bool setLoop = false;
};

}  // namespace saltpaw
