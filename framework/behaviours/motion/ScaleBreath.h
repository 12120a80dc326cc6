#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

/// Makes its target swell and shrink for ever, whatever the time scale.
class ScaleBreath final : public Component {
public:
    void Describe(Fields& fields) override;

    /// It starts by itself when it is created.
    void StartAnimation();
    /// Back to the scale that the target had at first.
    void StopAnimation();

private:
    void OnCreate() override;

    Ref<Transform> target;  ///< Its own transform, unless given.
    float minScaleFactor = 0.95f;
    float maxScaleFactor = 1.05f;
    float duratoin = 0.5f;  ///< Seconds each way.
    Vec3 _localScale{1};
    Tween _handle;
};

}  // namespace saltpaw
