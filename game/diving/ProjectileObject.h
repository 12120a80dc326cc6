#pragma once

#include "engine/tasks/Task.h"
#include "framework/core/EventContainer.h"
#include "framework/core/combat/AttackInfo.h"
#include "game/diving/BaseAttackObject.h"
#include "game/view/systems/DirectionRotateSystem.h"

namespace saltpaw {

class Body2D;
class SpriteRenderer;

/// The cat's harpoon. It flies straight on until it hits one creature, or the phase changes.
class ProjectileObject final : public BaseAttackObject {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void Restore() override;

    /// Launches it. `dir` must have length 1.
    void Initialize(Vec3 pos, Vec2 dir, const AttackInfo& attackInfo);

private:
    void OnTriggerEnter(Collider2D& other) override;
    void OnChangePhase(const Observe::EmptyData&) { Restore(); }
    Task<> Fly(Vec2 direction, CancellationToken token);
    void SetArmed(bool isArmed);

    float speed = 15;
    Ref<SpriteRenderer> projectile;
    Ref<Body2D> rigid;
    Ref<Collider2D> collider;

    DirectionRotateSystem _directionRotateSystem;
    AttackInfo _attackInfo;
    bool _isAttackable = false;
};

}  // namespace saltpaw
