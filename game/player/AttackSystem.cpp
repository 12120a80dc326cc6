/*
 * Turns the weapon to the nearest enemy around its owner and fires as often as the cooldown
 * allows. StartAttackMode runs AttackTask, which stays with one target while it can be hit and is
 * in range, then searches again; with no target, the weapon follows the stick. Initialize has to
 * come first, as it sets the owner whose position the search starts from.
 */
#include "game/player/AttackSystem.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/ui/widgets/Joystick.h"
#include "framework/core/Pimble.h"
#include "framework/core/combat/AttackInfo.h"
#include "framework/core/combat/PimblePhysics2D.h"
#include "framework/services/sound/SoundManager.h"
#include "game/diving/ProjectileObject.h"
#include "game/shell/AllString.h"
#include "game/shell/AllTagAndLayer.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/view/hud/ControllerUI.h"

namespace saltpaw::PlayerSystem {
namespace {

constexpr float kAimSqrLength = 0.1f;  ///< A stick that is pushed less than this leaves the aim as it is.
constexpr float kAllAround = 360;

}  // namespace

void AttackSystem::Describe(Fields& fields) {
    fields("searchRadius", searchRadius);
    fields("attackCooldownTime", attackCooldownTime);
    fields("weapon", weapon);
    fields("directionRotateSystem", _directionRotateSystem);
}

void AttackSystem::Initialize(IAttacker& owner) {
    _owner = owner;
    _joystick = TheJoystick();
    _directionRotateSystem.Initialize(weapon);
    _tokenSource.Cancel();
}

void AttackSystem::StartAttackMode() {
    weapon->Object().SetActive(true);
    AttackTask(_tokenSource.Restart()).Forget();
}

void AttackSystem::StopAttackMode() {
    if (weapon) weapon->Object().SetActive(false);
    _tokenSource.Cancel();
}

Task<> AttackSystem::AttackTask(CancellationToken token) {
    while (true) {
        // Each round waits a frame before it searches, so a round without a target can't spin
        // without end.
        co_await NextFrame(token);
        _target = GetTarget();
        if (!_target) AimByJoystick();

        // A nearer enemy does not take over while the present target holds.
        while (IsTargetAttackable(_target)) {
            co_await NextFrame(token);
            // The target may have gone during the wait, so it is checked again before its position
            // is read.
            if (!_target) break;
            const Vec2 direction = Pimble::GetDirectionWithNoZ(OwnerPosition(), _target->GetTransform().Position());
            // Turns on each frame, even during the cooldown, so the weapon already points the
            // right way when the next shot is due.
            _directionRotateSystem.UpdateRot(direction);
            if (IsTimeAttackable()) Attack(direction);
        }
    }
}

IHitable* AttackSystem::GetTarget() {
    const int count = PimblePhysics2D::OverlapCircle(OwnerPosition(), kAllAround, {}, 0, searchRadius,
                                                     AllTagAndLayer::ENEMY_LAYER.LayerValue(), _targets);
    // The count tells how many entries of _targets belong to this search.
    return PimblePhysics2D::GetNearestTargetByDistance(OwnerPosition(), count, _targets);
}

bool AttackSystem::IsTargetAttackable(const IHitable* target) const {
    // Uses the search's own radius, so a target is let go once its position is farther off than
    // that.
    return target && target->IsHitable() &&
           Distance(OwnerPosition(), target->GetTransform().Position()) <= searchRadius;
}

bool AttackSystem::IsTimeAttackable() const {
    return _cooldownEndTime < Time::Now();
}

void AttackSystem::AimByJoystick() {
    // The limit is on the squared length, so the stick has to be pushed by about 0.32. At rest,
    // the last direction stays.
    if (_joystick && SqrLength(_joystick->Direction()) > kAimSqrLength) _prevDirection = _joystick->Direction();
    _directionRotateSystem.UpdateRot(_prevDirection);
}

void AttackSystem::Attack(Vec2 direction) {
    // Set before a projectile is asked for, so a pool that gives none still costs the full
    // cooldown.
    _cooldownEndTime = Time::Now() + attackCooldownTime;
    SoundManager::Instance()->PlaySFX(AllString::Sfx_Attack, true, false);

    auto* shot = TakeAs<ProjectileObject>(Pools().AttackObject.GetObject("ProjectileObject"));
    if (!shot) return;
    // A target right on top of the cat gives no direction, and a shot without one would hang there for ever.
    if (direction == Vec2{}) direction = {1, 0};
    shot->Initialize(weapon->Position(), direction, {.Attacker = _owner, .PowerInfo = {.Damage = _attackPower}});
}

Vec3 AttackSystem::OwnerPosition() const {
    return _owner->GetTransform().Position();
}

}  // namespace saltpaw::PlayerSystem
