/*
 * Connects the seating, dirt and cleaning of one guest table, which reach each other only through
 * the callbacks set here. A finished meal passes through OnCompleteEating, which turns the used
 * chair into a dirty one; cleaning passes through OnCompleteCleanChair, which frees it and calls
 * the next customer. The player's cleaning starts and stops with the beacon, by way of a delayed
 * action.
 */
#include "game/tycoon/structures/guest/StructureGuestTableController.h"

#include "engine/assets/Fields.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/money/MoneyStackController.h"

namespace saltpaw {

void StructureGuestTableController::Describe(Fields& fields) {
    BaseStructureController::Describe(fields);
    fields("moneyStackController", moneyStackController);
    fields("pointData", pointData);
    fields("cleanSystem", cleanSystem);
}

void StructureGuestTableController::OnOnceInitialize() {
    _cleaningTime = CommonConfigContainer<float>::GetValue(AllString::DelayCleaning);
    if (moneyStackController) moneyStackController->Initialize(structureId);

    // The seating and dirt systems keep a view of pointData, so it must not be resized after this.
    _customerControlSystem.Initialize({
        .GuestTable = GetTransform(),
        .IsExitEmptyChair = [this] { return IsExitEmptyChair(); },
        .TryPopCustomer = [this] { return mapController->TryPopCustomer(); },
        .MoneyStackController = moneyStackController,
        .PointData = pointData,
        .OnCompleteEating = {this, &StructureGuestTableController::OnCompleteEating},
        .IsUsableChair = [this](const Transform& chair) { return _dirtySystem.IsUsableChair(chair); },
    });
    _dirtySystem.Initialize(structureId, pointData);
    cleanSystem.Initialize([this] { return IsDirtiedChairExist(); },
                           [this] { return _dirtySystem.GetDirtiedPointData(); },
                           {this, &StructureGuestTableController::OnCompleteCleanChair});
    // IsCleaning is left out of the condition, because the player's own cleaning would turn it
    // false.
    _playerCleanDelayActionSystem.Initialize([this] { return IsDirtiedChairExist() && _isPlayerTryClean; },
                                             [this] { StartPlayerCleaning(); }, [this] { StopPlayerCleaning(); },
                                             [this] { KeepPlayerCleaning(); },
                                             CommonConfigContainer<float>::GetValue(AllString::DelayThrowCuisine));
}

void StructureGuestTableController::Unlock(bool useEffect) {
    BaseStructureController::Unlock(useEffect);
    _customerControlSystem.OnUnlock();
}

void StructureGuestTableController::OnLoadData() {
    if (moneyStackController) moneyStackController->LoadData();
    _dirtySystem.LoadData();
}

void StructureGuestTableController::_OnLeaveTycoon() {
    // Guests tip onto the money stack as they leave, so it can be cleared only after them.
    _customerControlSystem.OnLeaveTycoon();
    if (moneyStackController) moneyStackController->Clear();
    _dirtySystem.OnLeaveTycoon();
    cleanSystem.OnStopClean();
}

bool StructureGuestTableController::IsExitEmptyChair() const {
    // A chair is either used or dirty, not both, so the sum is the number taken. Of four chairs,
    // two used and one dirty leave room (3 < 4); one more dirty does not.
    return UsingChairCount() + DirtiedChairCount() < std::ssize(pointData);
}

void StructureGuestTableController::OnCompleteEating(Transform& chair) {
    _dirtySystem.OnCompleteEating(chair, false);
    mapController->OnUsedGuestTable(this);
}

void StructureGuestTableController::OnCompleteCleanChair(Transform& chair) {
    // The chair has to be clean before the call, since TryCallCustomer gives up while it still
    // counts as taken.
    _dirtySystem.OnCleanChair(chair);
    _customerControlSystem.TryCallCustomer();
}

void StructureGuestTableController::OnEnterBeaconPlayer(Collider2D& /*other*/) {
    if (!IsDirtiedChairExist() || IsCleaning()) return;
    _isPlayerTryClean = true;
    _playerCleanDelayActionSystem.StartAction();
}

void StructureGuestTableController::OnExitBeaconPlayer(Collider2D& /*other*/) {
    // The flag is set only when an entry was accepted. Without this check, a player walking past
    // would stop a cleaning that somebody else had begun.
    if (!std::exchange(_isPlayerTryClean, false)) return;
    _playerCleanDelayActionSystem.StopAction();
    StopPlayerCleaning();
}

void StructureGuestTableController::StartPlayerCleaning() {
    Player().OnStartClean();
    cleanSystem.OnStartClean(_cleaningTime, true);
}

// A chair may turn dirty so soon after the last was cleaned that no poll saw the table clean in between.
void StructureGuestTableController::KeepPlayerCleaning() {
    // Starting again during a run would reset the circle timer, and no chair would get done.
    if (!IsCleaning()) StartPlayerCleaning();
}

void StructureGuestTableController::StopPlayerCleaning() {
    // A cancelled CleanTask does not get to its own OnEndClean, so the player is released here.
    Player().OnEndClean();
    cleanSystem.OnStopClean();
}

}  // namespace saltpaw
