#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"

namespace saltpaw {

void RegisterPlayerComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace saltpaw
