#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/services/ServiceComponents.h"

namespace saltpaw {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    RegisterServiceComponents(registry);
}

}  // namespace saltpaw
