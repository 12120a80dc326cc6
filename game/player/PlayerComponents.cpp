/*
 * Adds the player's component types to the registry that it is given, all in one call.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/player/CuisineStackController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/Game.h"

namespace saltpaw {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<CuisineStackController, PlayerController, PlayerManager>();
}

}  // namespace saltpaw
