/*
 * Starts the game by registering the components of the framework and of each game folder, then
 * loading the scene "Main".
 */
#include "game/shell/Game.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/FrameworkComponents.h"
#include "game/view/hud/HudComponents.h"

namespace saltpaw {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterShellComponents(registry);
    RegisterViewComponents(registry);
    RegisterHudComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterTycoonComponents(registry);
    RegisterDivingComponents(registry);
    RegisterTutorialComponents(registry);
}

void StartGame() {
    // Registration has to come first, because the scene can only build components that the
    // registry already knows.
    RegisterGameComponents(ComponentRegistry::Current());
    World::Current().LoadScene("Main");
}

}  // namespace saltpaw
