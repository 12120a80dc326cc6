/*
 * Plays one camera move from the depths while the oxygen timer stands paused and topped up.
 * Execute pauses the timer and OnEndTutorial resumes it, so the pause lasts until the step is
 * ended, not just until the camera stops.
 */
#include "game/tutorial/steps/sea/FromBottomToUpMember.h"

#include "engine/assets/Fields.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/diving/ui/OxygenTimerUI.h"
#include "game/view/CameraManager.h"
#include "game/view/UIManager.h"
#include "game/view/hud/MainButtonHudUI.h"

namespace saltpaw::Nerimar::Tuto {
namespace {

constexpr Vec3 kDepths{0, -130, 0};
constexpr float kExtraOxygen = 2;

template <class T>
Ref<T> Hud() {
    return UIManager::Instance()->GetUI<T>(UIParentType::Main);
}

}  // namespace

void FromBottomToUpMember::Describe(Fields& fields) {
    fields("moveDuration", moveDuration);
    fields("showDuration", showDuration);
}

Routine FromBottomToUpMember::Execute() {
    SafeSetActive(Hud<MainButtonHudUI>()->EscapeButton(), false);
    const Ref oxygen = Hud<OxygenTimerUI>();
    oxygen->SetPause(true);
    oxygen->AddOxygen(kExtraOxygen);
    co_await CameraManager::Instance().ShowMovingCamera(kDepths, moveDuration, showDuration, false).WasCancelled();
}

void FromBottomToUpMember::OnEndTutorial() {
    // The HUD is looked up again and tested, because it may be gone when the step ends.
    if (const Ref oxygen = Hud<OxygenTimerUI>()) oxygen->SetPause(false);
}

}  // namespace saltpaw::Nerimar::Tuto
