#include "engine/EngineComponents.h"

#include "engine/animation/Sway.h"
#include "engine/scene/ComponentRegistry.h"

namespace saltpaw {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Sway>();
}

}  // namespace saltpaw
