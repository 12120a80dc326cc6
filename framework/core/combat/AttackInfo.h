#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/core/combat/IAttacker.h"

namespace saltpaw {

class IHitable;

struct PowerInfo {
    int Damage = 0;
    float PushPower = 0;
};

struct CriticalInfo {
    float CriticalProb = 0;
    float CriticalEffectRate = 0;
};

/// What one hit carries from its attacker to its target. An ordinary hit needs only the first two fields:
///
///     AttackInfo{.Attacker = this, .PowerInfo = {.Damage = 10}}
struct AttackInfo {
    void UpdatePowerInfo(saltpaw::PowerInfo powerInfo) { PowerInfo = powerInfo; }
    void UpdateDamageTextName(std::string name) { CustomDamageTextName = std::move(name); }

    Ref<IAttacker> Attacker{};
    saltpaw::PowerInfo PowerInfo{};
    saltpaw::CriticalInfo CriticalInfo{};
    std::string FxHitName{};
    std::string CustomDamageTextName{};
    bool NotUseDamageText = false;
    float ForceKillProb = 0;
    std::function<void(IHitable&)> OnTargetHit{};
    bool UseTakeHitState = true;
};

}  // namespace saltpaw
