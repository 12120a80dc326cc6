#pragma once

#include "engine/tasks/Task.h"
#include "framework/core/combat/IAttacker.h"
#include "framework/core/combat/TargetQuery.h"
#include "game/view/systems/DirectionRotateSystem.h"

namespace saltpaw {

class Joystick;

namespace PlayerSystem {

/// The harpoon gun, which needs no trigger: in attack mode it picks the nearest creature in range, and shoots at that
/// one for as long as it can be hit. With nothing to shoot at, it points where the cat last swam.
class AttackSystem {
public:
    void Describe(Fields& fields);

    void Initialize(IAttacker& owner);
    void UpdateAttackPower(int attackPower) { _attackPower = attackPower; }

    void StartAttackMode();
    void StopAttackMode();

private:
    Task<> AttackTask(CancellationToken token);
    IHitable* GetTarget();
    bool IsTargetAttackable(const IHitable* target) const;
    bool IsTimeAttackable() const;
    void AimByJoystick();
    void Attack(Vec2 direction);
    Vec3 OwnerPosition() const;

    float searchRadius = 5;
    float attackCooldownTime = 1;
    Ref<Transform> weapon;  ///< Shots start here.
    DirectionRotateSystem _directionRotateSystem;

    Ref<IAttacker> _owner;
    Ref<Joystick> _joystick;
    Ref<IHitable> _target;
    TargetQuery::Targets _targets;
    CancellationSource _tokenSource;
    Vec2 _prevDirection;
    double _cooldownEndTime = 0;
    int _attackPower = 0;
};

}  // namespace PlayerSystem
}  // namespace saltpaw
