#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

/// Grows its object from nothing, with a small overshoot, each time that it is switched on.
class PopIn final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float duration = 0.25f;

    Vec3 _restScale;
    Tween _growing;
};

}  // namespace saltpaw
