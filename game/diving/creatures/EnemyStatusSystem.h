#pragma once

#include "engine/core/Ref.h"
#include "game/player/BaseStatusSystem.h"

namespace saltpaw {

class Fields;
class GaugeBar;

namespace EnemySystem {

/// A creature's stats, its health, and the gauge that shows it.
class StatusSystem final : public BaseStatusSystem {
public:
    void Describe(Fields& fields);

    int CurrentHp() const { return _currentHp; }
    int MaxHp() const { return _maxHp; }

    /// Restores full health, and has the gauge follow the creature.
    void OnSpawn();
    void DecreaseHp(int damage);
    void OnDie();

private:
    Ref<GaugeBar> gaugeBar;  ///< Optional.

    int _currentHp = 0;
    int _maxHp = 0;
};

}  // namespace EnemySystem
}  // namespace saltpaw
