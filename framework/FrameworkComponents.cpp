#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/behaviours/RotationLock.h"
#include "framework/services/ServiceComponents.h"
#include "framework/ui/UIComponents.h"

namespace saltpaw {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    RegisterServiceComponents(registry);
    RegisterUIKitComponents(registry);
    registry.Add<RotationLock>();
}

}  // namespace saltpaw
