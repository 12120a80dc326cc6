#include "game/shell/phases/PhaseBase.h"

#include "framework/services/analytics/AdjustManager.h"
#include "framework/services/analytics/PlayTimeManager.h"

namespace saltpaw {

// Readies a phase and carries its switches, keeping the active flag and the scene object in step
// around the virtual hooks.
Task<> PhaseBase::Init() {
    // Cleared before the hooks, so handlers added in OnInit or OnInitAsync survive, while earlier
    // ones are dropped.
    OnEnterEvent.Clear();
    OnLeaveEvent.Clear();
    OnInit();
    co_await OnInitAsync();
    Object().SetActive(false);
}

void PhaseBase::Enter(EPhaseType prevPhaseType) {
    _isActive = true;
    Object().SetActive(true);
    OnEnter(prevPhaseType);
    OnEnterEvent();
}

void PhaseBase::Leave(EPhaseType nextPhaseType) {
    OnLeaveEvent();
    OnLeave(nextPhaseType);
    Object().SetActive(false);
    _isActive = false;
}

void PhaseBase::CheckPlayTime() {
    AdjustManager::Instance().PlayTimeEvent(PlayTimeManager::Instance()->PlayTime());
}

}  // namespace saltpaw
