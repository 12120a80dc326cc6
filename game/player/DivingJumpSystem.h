#pragma once

#include "engine/tween/Tween.h"

namespace saltpaw {

class Fields;
class Joystick;

/// The jump into the hatch: the way the joystick points, and as far as it is pushed.
class DivingJumpSystem {
public:
    void Describe(Fields& fields);

    void Intialize(Transform& player, Transform& model);
    /// `onComplete` runs with the splash. The tween is the model's arc, which ends with it; its completion is free.
    Tween DoJumpDiving(Handler<> onComplete);
    void OnEnterDiving() { _isJumpDiving = false; }

    /// From the take-off until the cat is in the sea.
    bool IsJumpDiving() const { return _isJumpDiving; }

private:
    float jumpDuration = 0.75f;
    float jumpDistance = 5;
    Curve jumpEase;  ///< The model's height, where 1 is two units.

    Ref<Transform> _player;
    Ref<Transform> _model;
    Ref<Joystick> _joystick;
    bool _isJumpDiving = false;
};

}  // namespace saltpaw
