#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Makes its target bounce on request, whatever the time scale.
class PunchScale final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Always from the scale that the target had at first, also in the middle of a bounce.
    void StartPunchAnimation();

private:
    void OnCreate() override;

    Ref<Transform> target;  ///< Its own transform, unless given.
    float strength = 0.1f;
    float duration = 0.5f;
    int vibrato = 10;
    Vec3 localScale;
};

}  // namespace saltpaw
