/*
 * Turns the first step on the hatch into a dive: the jump plays, then its completion starts the
 * sound and the loading screen, whose callback enters the diving phase.
 */
#include "game/tycoon/structures/pads/StructureHatchManholeController.h"

#include "engine/tween/Tween.h"
#include "framework/services/sound/SoundManager.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/LoadingMapSystem.h"
#include "game/shell/phases/PhaseManager.h"

namespace saltpaw {

void StructureHatchManholeController::OnEnterBeaconPlayer(Collider2D& /*other*/) {
    // `std::exchange` returns the old value while setting the flag: the first step reads false and
    // goes on, a second reads true and returns, even during the jump.
    if (std::exchange(_isUsable, true)) return;

    Player().DoJumpDiving().OnComplete([] {
        SoundManager::Instance()->PlaySFX(AllString::Sfx_Diving, true, false);
        LoadingMapSystem::OnStartEnter([] { PhaseManager::Instance()->EnterPhaseDiving(); });
    });
}

}  // namespace saltpaw
