#pragma once

namespace saltpaw {

class ComponentRegistry;

/// Makes the framework's and the game's components known to templates.
void RegisterGameComponents(ComponentRegistry& registry);

/// Loads the game's one scene into the running app; its next frame begins the start-up.
void StartGame();

// Each folder lists its own components.
void RegisterShellComponents(ComponentRegistry& registry);
void RegisterViewComponents(ComponentRegistry& registry);
void RegisterPlayerComponents(ComponentRegistry& registry);
void RegisterTycoonComponents(ComponentRegistry& registry);
void RegisterDivingComponents(ComponentRegistry& registry);
void RegisterTutorialComponents(ComponentRegistry& registry);

}  // namespace saltpaw
