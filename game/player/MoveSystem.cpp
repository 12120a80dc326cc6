/*
 * Turns the joystick into motion once per physics step: `CustomFixedUpdate` reads the stick,
 * `Move` sets position, heading and swimming sound, and a callback passes the result to the
 * animation. The current phase decides whether the cat turns and sounds like a swimmer. A speed
 * buff is just a factor with an end time, checked against the clock as the cat moves.
 */
#include "game/player/MoveSystem.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/widgets/Joystick.h"
#include "framework/services/sound/SoundManager.h"
#include "game/shell/AllString.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/view/hud/ControllerUI.h"

namespace saltpaw {
namespace {

constexpr float kStillSqrLength = 1e-10f;

}  // namespace

bool MoveSystem::IsDiving() {
    const PhaseManager* phases = PhaseManager::Instance();
    return phases && phases->CurrentPhaseType() == EPhaseType::Diving;
}

void MoveSystem::Describe(Fields& fields) {
    fields("speed", speed);
    fields("directionRotateSystem", directionRotateSystem);
}

void MoveSystem::Initialize(Body2D* rigid, Transform* model, float moveSpeed, PlayMovingBlend playMovingBlend) {
    _rigid = rigid;
    _joystick = TheJoystick();
    _playMovingBlend = std::move(playMovingBlend);
    speed = moveSpeed;
    _lastestY = 0;
    _isValidSetting = rigid && model && _joystick;
    if (_isValidSetting) directionRotateSystem.Initialize(model);
}

void MoveSystem::CustomFixedUpdate() {
    const Vec2 stick = _isValidSetting ? _joystick->Direction() : Vec2{};
    // A squared length of 1e-10 is a stick length of 0.00001. Anything below counts as still, so
    // `Normalized` never gets a zero vector.
    _isMoving = SqrLength(stick) >= kStillSqrLength;
    if (_isMoving) {
        Move(Normalized(stick));
    } else {
        _sfxSwimming.Stop();
    }
    // Sent on still steps too, with the last heading, so a cat that stops after going up keeps its
    // back turned.
    if (_playMovingBlend) _playMovingBlend(_lastestY, _isMoving ? 1 : 0);
}

void MoveSystem::Move(Vec2 direction) {
    _lastestY = direction.y > 0 ? 1 : 0;
    UpdateDirRot(direction);
    if (IsDiving() && !_sfxSwimming.IsPlaying()) {
        _sfxSwimming = SoundManager::Instance()->PlaySFX(AllString::Sfx_Swimming, false, true);
    }
    const float factor = _speedUpEndTime > Time::Now() ? _speedFactor : 1;
    // With speed 3, a buff of 2 and a step of 0.02 s, the body moves 3 * 2 * 0.02 = 0.12 units.
    _rigid->SetPosition(_rigid->Position() + direction * (factor * speed * Time::Delta()));
}

void MoveSystem::UpdateDirRot(Vec2 direction) {
    if (IsDiving()) {
        directionRotateSystem.UpdateRot(direction);
    } else {
        directionRotateSystem.UpdateDirX(direction);
    }
}

void MoveSystem::OnLeaveDiving() {
    _sfxSwimming.Stop();
    if (_joystick) _joystick->Release();
    UpdateDirRot({});
    _lastestY = 0;  // Or a cat that swam up would come home with its back to us.
}

// A buff of 5 s taken at 10 would last until 15; another of 1 s taken at 12 cuts that short, and
// all extra speed ends at 13.
void MoveSystem::GetBuffSpeedUp(float value, float duration) {
    _speedFactor = value;
    _speedUpEndTime = Time::Now() + duration;
}

}  // namespace saltpaw
