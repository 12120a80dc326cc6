/*
 * Keeps a creature's health in whole points and mirrors it in the gauge, if there is one. OnSpawn
 * has to run before any damage, as it sets both the current and the maximum health.
 */
#include "game/diving/creatures/EnemyStatusSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "framework/ui/gauge/GaugeBar.h"
#include "game/data/StatusType.h"
#include "game/view/world/WorldUIManager.h"

namespace saltpaw::EnemySystem {

void StatusSystem::Describe(Fields& fields) {
    fields("gaugeBar", gaugeBar);
}

void StatusSystem::OnSpawn() {
    // Rounded down: a stat of 12.7 gives 12 points.
    _currentHp = _maxHp = static_cast<int>(std::floor(GetStatusValue(StatusType::MaxHp)));
    if (!gaugeBar) return;
    gaugeBar->Initialize();
    gaugeBar->UpdateHPBar(_currentHp, _maxHp, false);
    WorldUIManager::Instance()->AddHpBarUI(owner, gaugeBar->GetTransform());
}

void StatusSystem::DecreaseHp(int damage) {
    // Stops at 0: 20 points less 35 damage leaves 0, which EnemyController reads as dead.
    _currentHp = std::max(0, _currentHp - damage);
    if (gaugeBar) gaugeBar->UpdateHPBar(_currentHp, _maxHp, true);
}

void StatusSystem::OnDie() {
    if (gaugeBar) gaugeBar->Invisible();
}

}  // namespace saltpaw::EnemySystem
