/*
 * Opens and closes the restaurant. Entering only hands OpenRestaurant to the loading system; that
 * callback takes the map from its pool and tells the player, the map, the data, the HUD, the
 * tutorial and the sound in turn. Leaving tells the map and the player, then closes the sleepers'
 * display.
 */
#include "game/shell/phases/PhaseTycoon.h"

#include "framework/services/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/LoadingMapSystem.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/popups/SleepyDisplayUI.h"
#include "game/view/UIManager.h"
#include "game/view/hud/AssetAmountUI.h"
#include "game/view/hud/MainButtonHudUI.h"

namespace saltpaw {

TycoonMapController* PhaseTycoon::LatestMap() {
    const PhaseManager* phases = PhaseManager::Instance();
    // Null passes through each stage: no manager, no registered phase, or a phase that has no map
    // yet.
    const auto* phase = phases ? dynamic_cast<PhaseTycoon*>(phases->GetPhase(EPhaseType::Tycoon)) : nullptr;
    return phase ? phase->Map() : nullptr;
}

void PhaseTycoon::OnEnter(EPhaseType /*prevPhaseType*/) {
    // The map is set only in the callback. Until that runs, Map() still gives the result of the
    // former entry, even though the phase is already active.
    LoadingMapSystem::OnStartEnterAfterLoop([this] { OpenRestaurant(); });
}

void PhaseTycoon::OpenRestaurant() {
    _map = TakeAs<TycoonMapController>(Pools().Map.GetObject(kMapKey));
    // Called without a map too, so the data doesn't keep pointing at the former one.
    CoreDB().OngoingDB.UpdateCurrentMap(_map);
    if (_map) {
        _map->GetTransform().SetParent(&GetTransform());
        // Without a map the position keeps its last value, which the player is then given.
        _pos = _map->PlayerPoint();
    }
    Player().OnEnterTycoon(&GetTransform(), _pos);
    if (_map) _map->OnEnterTycoon();
    CoreDB().OnEnterTycoon();

    UIManager& screens = *UIManager::Instance();
    if (auto* buttons = screens.GetUI<MainButtonHudUI>(UIParentType::Main)) buttons->OnEnterTycoon();
    if (auto* counters = screens.GetUI<AssetAmountUI>(UIParentType::Main)) counters->OnEnterTycoon();
    BaseTutorialManager::Instance()->StartTutorial();
    SoundManager::Instance()->PlaySFX(AllString::Sfx_OnEnterTycoon, false, false);
}

void PhaseTycoon::OnLeave(EPhaseType /*nextPhaseType*/) {
    if (_map) _map->OnLeaveTycoon();
    Player().OnLeaveTycoon();
    if (auto* sleepers = UIManager::Instance()->GetUI<SleepyDisplayUI>(UIParentType::Main)) sleepers->CleanClose();
}

}  // namespace saltpaw
