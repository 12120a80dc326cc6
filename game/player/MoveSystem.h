#pragma once

#include <functional>

#include "engine/audio/SoundHandle.h"
#include "game/view/systems/DirectionRotateSystem.h"

namespace saltpaw {

class Body2D;
class Joystick;

/// Moves the cat where the joystick points, at one speed however far it is pushed, and turns its model that way.
class MoveSystem {
public:
    using PlayMovingBlend = std::function<void(int backward, int walk)>;

    static bool IsDiving();

    void Describe(Fields& fields);

    /// Without a body, a model or a joystick the cat never moves.
    void Initialize(Body2D* rigid, Transform* model, float moveSpeed, PlayMovingBlend playMovingBlend);
    /// One physics step.
    void CustomFixedUpdate();
    /// Mirrors the model on land; in the water it tilts it too.
    void UpdateDirRot(Vec2 direction);
    /// Silences the swimming, lets the joystick go, and turns the cat upright.
    void OnLeaveDiving();

    void UpdateMoveSpeed(float value) { speed = value; }
    /// Replaces any earlier buff.
    void GetBuffSpeedUp(float value, float duration);

    /// Whether the last physics step moved the cat.
    bool IsMoving() const { return _isMoving; }

private:
    void Move(Vec2 direction);

    float speed = 3;
    DirectionRotateSystem directionRotateSystem;

    Ref<Body2D> _rigid;
    Ref<Joystick> _joystick;
    PlayMovingBlend _playMovingBlend;
    SoundHandle _sfxSwimming;
    double _speedUpEndTime = 0;
    float _speedFactor = 1;
    int _lastestY = 0;  ///< 1 when the cat last went upwards, and so shows its back.
    bool _isValidSetting = false;
    bool _isMoving = false;
};

}  // namespace saltpaw
