#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Punches a transform's scale whenever the button on it is clicked, whatever the time scale.
class ButtonAnimationSystem final : public Tracked {
public:
    void Describe(Fields& fields);

    /// The target's scale at this moment is the one that every punch starts from.
    void Initialize(Transform* target);
    void StartPunchAnimation();

private:
    bool useButtonScale = true;
    float strength = 0.1f;
    float duration = 0.5f;
    int vibrato = 10;
    Ref<Transform> _target;
    Vec3 _localScale;
};

/// Gives the punch to a plain button: the one at `target`, or else its own.
///
///     ButtonAnimation: {animationSystem: {strength: 0.2}}
class ButtonAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Transform> target;
    ButtonAnimationSystem animationSystem;
};

}  // namespace saltpaw
