/*
 * Opens and closes the dive. Entering takes the map from its pool, then tells the player, the map,
 * the HUD, the tutorial and the sound in that order; leaving tells the map and then the player.
 * The map is optional throughout, so a missing one doesn't stop the switch.
 */
#include "game/shell/phases/PhaseDiving.h"

#include "framework/services/sound/SoundManager.h"
#include "game/diving/DivingMapController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/view/UIManager.h"
#include "game/view/hud/AssetAmountUI.h"
#include "game/view/hud/MainButtonHudUI.h"

namespace saltpaw {

void PhaseDiving::OnEnter(EPhaseType /*prevPhaseType*/) {
    _map = TakeAs<DivingMapController>(Pools().Map.GetObject(kMapKey));
    if (_map) {
        _map->GetTransform().SetParent(&GetTransform());
        // Kept in a field, so an entry without a map passes on the point of the last map that was
        // found.
        _divingPos = _map->DivingPoint();
    }
    Player().OnEnterDiving(&GetTransform(), _divingPos);
    if (_map) _map->OnEnterDiving();

    UIManager& screens = *UIManager::Instance();
    // HUD screens that GetUI doesn't find are passed over.
    if (auto* buttons = screens.GetUI<MainButtonHudUI>(UIParentType::Main)) buttons->OnEnterDiving();
    if (auto* counters = screens.GetUI<AssetAmountUI>(UIParentType::Main)) counters->OnEnterDiving();
    BaseTutorialManager::Instance()->StartTutorial();
    SoundManager::Instance()->PlaySFX(AllString::Sfx_OnEnterDiving, false, false);
}

void PhaseDiving::OnLeave(EPhaseType /*nextPhaseType*/) {
    if (_map) _map->OnLeaveDiving();
    Player().OnLeaveDiving();
}

}  // namespace saltpaw
