#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace saltpaw {

void RegisterFrameworkComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace saltpaw
