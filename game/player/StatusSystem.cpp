/*
 * Keeps the cat's health for one dive and mirrors it on a gauge. OnInitialize subscribes to
 * upgrades and remembers where the gauge rests, entering a dive refills health and registers the
 * bar with the world UI, and leaving undoes that. Health is still counted when no gauge is set.
 */
#include "game/player/StatusSystem.h"

#include "engine/assets/Fields.h"
#include "framework/ui/gauge/GaugeBar.h"
#include "game/view/world/WorldUIManager.h"

namespace saltpaw::PlayerSystem {

void StatusSystem::Describe(Fields& fields) {
    fields("gaugeBar", gaugeBar);
}

void StatusSystem::OnInitialize() {
    EventSystem::OnUpgradeCharacter() += {this, &StatusSystem::OnUpgrade};
    if (gaugeBar) _originGaugeBarPos = gaugeBar->GetTransform().LocalPosition();
}

void StatusSystem::OnEnterDiving() {
    // The stat is rounded down, so 120.9 gives 120 health. _maxHp is set only here, so an upgrade
    // bought later counts from the next dive.
    _currentHp = _maxHp = static_cast<int>(std::floor(GetStatusValue(StatusType::MaxHp)));
    if (!gaugeBar) return;
    WorldUIManager::Instance()->AddHpBarUI(owner, gaugeBar->GetTransform());
    gaugeBar->Initialize();
    gaugeBar->UpdateHPBar(_currentHp, _maxHp, false);
}

void StatusSystem::OnLeaveDiving() {
    if (!gaugeBar) return;
    WorldUIManager::Instance()->RemoveHpBarUI(owner);
    gaugeBar->GetTransform().SetLocalPosition(ToVec3(_originGaugeBarPos));
    gaugeBar->Invisible();
}

void StatusSystem::DecreaseHp(int amount) {
    // With 5 health, a hit of 8 gives max(0, -3) = 0. Only the lower bound is checked, so amount
    // must not be negative.
    SetHp(std::max(0, _currentHp - amount));
}

void StatusSystem::IncreaseHp(int amount) {
    // At 95 of 100, healing 20 stops at 100.
    SetHp(std::min(_maxHp, _currentHp + amount));
}

void StatusSystem::SetHp(int hp) {
    _currentHp = hp;
    if (gaugeBar) gaugeBar->UpdateHPBar(_currentHp, _maxHp, true);
}

}  // namespace saltpaw::PlayerSystem
