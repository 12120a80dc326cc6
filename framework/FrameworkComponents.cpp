#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/services/ServiceComponents.h"
#include "framework/ui/UIComponents.h"

namespace saltpaw {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    RegisterServiceComponents(registry);
    RegisterUIKitComponents(registry);
}

}  // namespace saltpaw
