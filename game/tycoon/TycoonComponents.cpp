#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"

namespace saltpaw {

void RegisterTycoonComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace saltpaw
