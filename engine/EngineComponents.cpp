#include "engine/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace saltpaw {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace saltpaw
