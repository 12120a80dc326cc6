#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/PimbleTween.h"

namespace saltpaw {

/// While it is live, turns its target, waits, and starts over from no rotation, whatever the time scale.
class DORotationController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Stop();

    Ref<Transform> target;
    Vec3 rotationValue{0, 0, 10};
    Pimble::CustomEase rotationEase{0.5f};
    float waitTime = 3;
    Tween _handle;
};

}  // namespace saltpaw
