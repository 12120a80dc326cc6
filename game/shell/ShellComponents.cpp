/*
 * Registers the shell's managers and its four phases, so that templates can contain them.
 * RegisterGameComponents calls this before the scene loads, and a new component of this folder has
 * to be added to the lists here.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/data/DataManager.h"
#include "game/shell/Game.h"
#include "game/shell/GameManager.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/phases/PhaseDiving.h"
#include "game/shell/phases/PhaseInitialize.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/shell/phases/PhaseTitle.h"
#include "game/shell/phases/PhaseTycoon.h"

namespace saltpaw {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<DataManager, FactoryManager, GameManager, PhaseManager>();
    registry.Add<PhaseInitialize, PhaseTitle, PhaseTycoon, PhaseDiving>();
}

}  // namespace saltpaw
