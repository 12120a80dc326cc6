#pragma once

namespace saltpaw {

class ComponentRegistry;

/// Makes the engine's own components known to templates. Every `App` does this.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace saltpaw
