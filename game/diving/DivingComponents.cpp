#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"

namespace saltpaw {

void RegisterDivingComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace saltpaw
