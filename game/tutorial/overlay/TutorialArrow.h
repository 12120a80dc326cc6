#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/AnimatorSystem.h"

namespace saltpaw {

class UiRect;

namespace Tutorial {

/// Spelled like the triggers of the arrow's animator.
enum class ArrowAnimationType { None, Loop, SingleFrame };

/// The overlay's pointer: a paw that taps on a ring.
class TutorialArrow final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only the first call counts: it notes the pose that `Off` goes back to.
    void Initialize();

    void On(ArrowAnimationType type);
    void Off();
    void OffCircle() { circle->SetActive(false); }
    void OffArrow();

    /// Slides the pointer between two world positions. It draws no line, whatever `useArrowLine` says.
    Tween DoArrowMove(Vec3 startPosition, Vec3 endPosition, float duration, bool useArrowLine);

private:
    void OnCreate() override { Initialize(); }
    void SetArrowLine(Vec3 /*startPosition*/, Vec3 /*endPosition*/) {}

    Ref<Animator> animator;
    Ref<SceneObject> circle;
    Ref<SceneObject> arrow;
    Ref<Transform> movingGroup;
    Ref<UiRect> arrowLine;
    bool _isInitialized = false;
    Quat _originLocalRotation;
    Vec3 _originScale;
    AnimatorSystem<ArrowAnimationType> _animatorSystem;
};

}  // namespace Tutorial
}  // namespace saltpaw
