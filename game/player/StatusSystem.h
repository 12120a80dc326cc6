#pragma once

#include "engine/math/Math.h"
#include "game/player/BaseStatusSystem.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {

class Fields;
class GaugeBar;

namespace PlayerSystem {

/// The cat's stats, which follow its upgrades, and its health in one dive.
class StatusSystem final : public BaseStatusSystem, public Tracked {
public:
    void Describe(Fields& fields);

    int CurrentHp() const { return _currentHp; }
    int MaxHp() const { return _maxHp; }

    /// Full health, and the bar over the cat.
    void OnEnterDiving();
    /// Takes the bar back. It may run twice.
    void OnLeaveDiving();

    void DecreaseHp(int amount);
    void IncreaseHp(int amount);

private:
    void OnInitialize() override;
    void OnUpgrade(const UpgradeCharacterData& upgrade) { UpdateStatus(upgrade.StatusType, upgrade.Value); }
    void SetHp(int hp);

    Ref<GaugeBar> gaugeBar;
    Vec2 _originGaugeBarPos;
    int _currentHp = 0;
    int _maxHp = 0;
};

}  // namespace PlayerSystem
}  // namespace saltpaw
