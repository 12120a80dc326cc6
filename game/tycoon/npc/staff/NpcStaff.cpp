/*
 * Keeps a hired cat's stats in step with purchases. InitializeStaff has to come before Initialize,
 * since levels are loaded only for stats already registered; Restore removes the handler that
 * Initialize adds.
 */
#include "game/tycoon/npc/staff/NpcStaff.h"

#include "game/view/cat/CatCharacter.h"
#include "game/view/systems/PlayerDetector.h"

namespace saltpaw {

void NpcStaff::InitializeStaff(PlayerDetector& wakeDetector, std::initializer_list<int> statIds) {
    wakeDetector.Initialize([this](Collider2D&) { DoAwake(); }, {});
    _statusSystem.Initialize(statIds);
}

void NpcStaff::Initialize(TycoonMapController& map, Vec3 spawnPosition) {
    _spawnPosition = spawnPosition;
    GetTransform().SetPosition(spawnPosition);
    Enter(map);
    if (character) WearOutfit(*character);

    _statusSystem.LoadLevels();
    OnUpgradeHr();
    EventSystem::OnUpgradeHr() += {this, BusHandler{&NpcStaff::OnUpgradeHr}};
}

void NpcStaff::Restore() {
    EventSystem::OnUpgradeHr() -= {this, BusHandler{&NpcStaff::OnUpgradeHr}};
    NpcCat::Restore();
}

void NpcStaff::OnUpgradeHr(const UpgradeHrData& eventData) {
    // The new level goes in first, because the role's overload below reads the stats that it
    // applies.
    _statusSystem.OnUpgradeHr(eventData);
    OnUpgradeHr();
}

}  // namespace saltpaw
