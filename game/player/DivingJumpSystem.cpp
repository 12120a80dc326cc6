/*
 * Splits the leap into two tweens of equal length: the player moves across, while the model alone
 * follows the height curve.
 */
#include "game/player/DivingJumpSystem.h"

#include "engine/assets/Fields.h"
#include "engine/ui/widgets/Joystick.h"
#include "game/shell/AllString.h"
#include "game/view/Effects.h"
#include "game/view/hud/ControllerUI.h"

namespace saltpaw {
namespace {

constexpr float kJumpHeight = 2;

}  // namespace

void DivingJumpSystem::Describe(Fields& fields) {
    fields("jumpDuration", jumpDuration);
    fields("jumpDistance", jumpDistance);
    fields("jumpEase", jumpEase);
}

void DivingJumpSystem::Intialize(Transform& player, Transform& model) {
    _player = player;
    _model = model;
    _joystick = TheJoystick();
}

Tween DivingJumpSystem::DoJumpDiving(Handler<> onComplete) {
    _isJumpDiving = true;
    // Read before the joystick is released. A stick pushed halfway at the default distance gives
    // 0.5 * 5 = 2.5 units; without a joystick the cat leaps on the spot.
    const Vec2 stick = _joystick ? _joystick->Direction() : Vec2{};
    if (_joystick) _joystick->Release();

    // Landing does not clear `_isJumpDiving`; that waits for `OnEnterDiving`.
    Tween::Move(*_player, _player->Position() + ToVec3(stick * jumpDistance), jumpDuration)
        .OnComplete([this, onComplete] {
            PlayEffect(AllString::FX_WaterDive, _player->Position());
            onComplete();
        });
    return Tween::LocalMoveY(*_model, kJumpHeight, jumpDuration).SetEase(jumpEase);
}

}  // namespace saltpaw
