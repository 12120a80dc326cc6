/*
 * Forwards the stages of a dive to two screens, which are looked up afresh on each call, so it
 * keeps no state of its own. A screen that is not found is skipped.
 */
#include "game/player/OxygenSystem.h"

#include "game/diving/ui/DepthDisplayUI.h"
#include "game/diving/ui/OxygenTimerUI.h"
#include "game/view/UIManager.h"

namespace saltpaw {
namespace {

template <class T>
T* Display() {
    return UIManager::Instance()->GetUI<T>(UIParentType::Main);
}

}  // namespace

void OxygenSystem::OnEnterDiving(float oxygenDuration, std::function<void()> onAfterDuration) {
    // The countdown and its callback live in this screen; without it `onAfterDuration` is dropped.
    if (auto* oxygen = Display<OxygenTimerUI>()) oxygen->OnStartTimer(oxygenDuration, std::move(onAfterDuration));
    if (auto* depth = Display<DepthDisplayUI>()) depth->Show();
}

void OxygenSystem::GetBuffOxygenRecovery(float duration) {
    if (auto* oxygen = Display<OxygenTimerUI>()) oxygen->AddOxygen(duration);
}

void OxygenSystem::OnExitDiving() {
    if (auto* oxygen = Display<OxygenTimerUI>()) oxygen->StopTimer();
}

void OxygenSystem::OnLeaveDiving() {
    if (auto* oxygen = Display<OxygenTimerUI>()) oxygen->Close();
    if (auto* depth = Display<DepthDisplayUI>()) depth->Close();
}

}  // namespace saltpaw
