/*
 * Flies a pooled harpoon from launch to its first hit. Initialize arms it, listens for the end of
 * the phase and starts Fly; a hit and a phase change both end in Restore, which undoes the first
 * two. SetArmed switches the flag and the collider together, so they agree at each step.
 */
#include "game/diving/ProjectileObject.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/combat/IHitable.h"
#include "framework/core/combat/PimblePhysics2D.h"
#include "game/shell/AllTagAndLayer.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {

void ProjectileObject::Describe(Fields& fields) {
    BaseAttackObject::Describe(fields);
    fields("speed", speed);
    fields("projectile", projectile);
    fields("rigid", rigid);
    fields("collider", collider);
}

void ProjectileObject::InitializeByFactory(RestoreAction restore) {
    BaseAttackObject::InitializeByFactory(std::move(restore));
    // A new harpoon goes to the pool first, and must not hit anything before Initialize launches
    // it.
    SetArmed(false);
    _directionRotateSystem.Initialize(&projectile->GetTransform());
}

void ProjectileObject::Initialize(Vec3 pos, Vec2 dir, const AttackInfo& attackInfo) {
    if (!rigid) return;
    GetTransform().SetPosition({pos.x, pos.y, 0});
    _directionRotateSystem.UpdateRot(dir);
    _attackInfo = attackInfo;
    SetArmed(true);
    // Paired with the removal in Restore, so a harpoon waiting in the pool does not react to a
    // phase change.
    EventSystem::OnLeavePhase() += {this, &ProjectileObject::OnChangePhase};
    Fly(dir, cancellationTokenSource.Restart()).Forget();
}

void ProjectileObject::Restore() {
    // Left on, the collider would sweep from the pool to the next launch, and hit whatever lay between.
    SetArmed(false);
    EventSystem::OnLeavePhase() -= {this, &ProjectileObject::OnChangePhase};
    BaseAttackObject::Restore();
}

void ProjectileObject::OnTriggerEnter(Collider2D& other) {
    if (!_isAttackable || !other.HasTag(AllTagAndLayer::ENEMY)) return;
    // Disarmed before the damage is dealt: if it touches two creatures at once, the second call
    // finds the flag off and returns.
    SetArmed(false);
    if (IHitable* target = PimblePhysics2D::GetTarget(&other)) target->TakeHit(_attackInfo);
    Restore();
}

Task<> ProjectileObject::Fly(Vec2 direction, CancellationToken token) {
    while (true) {
        // As the direction has length 1, the speed is in units per second: at 15, a frame of 0.02
        // seconds moves it by 0.3.
        rigid->SetPosition(rigid->Position() + direction * (speed * Time::Delta()));
        co_await NextFrame(token);
    }
}

void ProjectileObject::SetArmed(bool isArmed) {
    _isAttackable = isArmed;
    collider->SetEnabled(isArmed);
}

}  // namespace saltpaw
