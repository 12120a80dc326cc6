/*
 * Holds the lock state of one structure and keeps its scene objects, its pay pad and the save in
 * step with it. OnceInitialize starts from the data row, and LoadData then puts the save's answer
 * in its place; both pass through InitLockState, which ends in Lock or Unlock. Paying off the pad
 * reaches Unlock as well, this time with effects. Cat events go to the subclass hooks only if
 * IsValidTrigger accepts them.
 */
#include "game/tycoon/structures/BaseStructureController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "framework/data/GetData.h"
#include "framework/services/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/shell/AllString.h"
#include "game/shell/AllTagAndLayer.h"
#include "game/shell/phases/PhaseTycoon.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/view/Effects.h"

namespace saltpaw {
namespace {

/// A beacon's trigger is off while its structure is for sale, so that it notices a cat who bought it from inside.
void SwitchTrigger(SceneObject& structure, bool isOn) {
    if (auto* trigger = structure.GetComponent<Collider2D>()) trigger->SetEnabled(isOn);
}

}  // namespace

void BaseStructureController::Describe(Fields& fields) {
    fields("structureId", structureId);
    fields("lockObject", lockObject);
    fields("unlockObject", unlockObject);
    fields("beacon", beacon);
    fields("unlockTriggerController", unlockTriggerController);
}

int BaseStructureController::OnceInitialize(TycoonMapController& map) {
    _structureDatatable = &GetData<StructureDatatable>::Find(structureId);
    mapController = map;
    if (unlockTriggerController) {
        // The pad reports what is left to pay, which goes into the save under this structure's id,
        // and calls Unlock through the virtual, so that an override runs too.
        unlockTriggerController->Initialize(
            _structureDatatable->unlockCost,
            [this](int remainedCost) { CoreDB().OngoingDB.OnPayForUnlockStructure(structureId, remainedCost); },
            [this] { Unlock(true); });
    }
    _useBeacon = beacon != nullptr;
    if (_useBeacon) beacon->SetActive(true);

    _isLocked = _structureDatatable->isLocked;
    // This may call an override of Unlock before OnOnceInitialize has run, so overrides must cope
    // with a subclass that is not set up yet.
    InitLockState(false);
    OnOnceInitialize();
    return structureId;
}

void BaseStructureController::LoadData() {
    _isLocked = !CoreDB().OngoingDB.GetStructureUnlock(structureId);
    InitLockState(false);
    OnLoadData();
}

void BaseStructureController::OnEnterTycoon() {
    if (unlockTriggerController) unlockTriggerController->OnEnterTycoon();
    _OnEnterTycoon();
}

void BaseStructureController::OnLeaveTycoon() {
    if (unlockTriggerController) unlockTriggerController->OnLeaveTycoon();
    _OnLeaveTycoon();
}

void BaseStructureController::InitLockState(bool useEffect) {
    if (!_isLocked) return Unlock(useEffect);

    // The save says 0 until the first coin is paid.
    const int owed = CoreDB().OngoingDB.GetRemainedUnlockCost(structureId);
    // With a cost of 500, an owed 0 puts 500 on the pad, and an owed 120 puts 120.
    if (unlockTriggerController)
        unlockTriggerController->UpdateUnlockCost(owed == 0 ? _structureDatatable->unlockCost : owed);
    Lock();
}

void BaseStructureController::Lock() {
    _isLocked = true;
    lockObject->SetActive(true);
    unlockObject->SetActive(false);
    SwitchTrigger(Object(), false);
    SetActivateChainStructure(false);
}

void BaseStructureController::Unlock(bool useEffect) {
    // The flag changes before the trigger comes on, because IsValidTrigger turns the cat away
    // while it is set.
    _isLocked = false;
    lockObject->SetActive(false);
    unlockObject->SetActive(true);
    SwitchTrigger(Object(), true);
    SetActivateChainStructure(true);

    CoreDB().OngoingDB.OnUnlockStructure(structureId);
    DataManager::Instance()->SaveData();
    // Loading a structure that was bought earlier stops here, so only a fresh purchase is seen and
    // heard.
    if (!useEffect) return;

    Transform& site = unlockObject->GetTransform();
    PlayEffect(AllString::FX_ObjectUnlock, site.Position(), &site);
    SoundManager::Instance()->PlaySFX(AllString::Sfx_BeaconUnlock, false, false);
}

// Reaches one link only. If 1 leads to 2 and 2 to 3, locking 1 hides 2 and does not touch 3.
// Without a current map nothing changes, and ids that the map does not know are skipped.
void BaseStructureController::SetActivateChainStructure(bool value) {
    const TycoonMapController* map = PhaseTycoon::LatestMap();
    if (!map) return;

    for (const int id : _structureDatatable->chainStructureIds) {
        BaseStructureController* next = map->GetStructure(id);
        if (!next) continue;
        next->Object().SetActive(value);
        if (value && next->unlockTriggerController) next->unlockTriggerController->UpdatePointArrow();
    }
}

void BaseStructureController::OnTriggerEnter(Collider2D& other) {
    if (IsValidTrigger(other)) OnEnterBeaconPlayer(other);
}

void BaseStructureController::OnTriggerExit(Collider2D& other) {
    if (IsValidTrigger(other)) OnExitBeaconPlayer(other);
}

bool BaseStructureController::IsValidTrigger(Collider2D& other) const {
    return !_isLocked && other.HasTag(AllTagAndLayer::PLAYER);
}

}  // namespace saltpaw
