#pragma once

namespace saltpaw {

class Collider2D;
class EnemyController;

namespace EnemySystem {

/// A creature's two ways to attack: its skill, and bumping into the cat. Their cooldowns run on through the pool.
class AttackSystem {
public:
    /// For a creature whose template gives it no state to answer the cat with.
    static constexpr char kCannotEngage[] = "교전 거리내 접근했으나 도망도 추격도 하지 못함.";

    void Initialize(EnemyController& owner, float attackPower);

    bool IsAttackable() const;
    /// Changes to the skill's state if its cooldown is over. A creature without that state spends the cooldown too.
    bool TryAttackState();
    void OnBodyAttack(Collider2D& collider);

private:
    EnemyController* _owner = nullptr;
    float _attackPower = 0;
    double _bodyAttackedTime = 0;
    double _attackedTime = 0;
};

}  // namespace EnemySystem
}  // namespace saltpaw
