/*
 * Enters the framework's components in the given registry: `FXController` directly, the others
 * through one function each for services, UI kit and behaviours.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/behaviours/BehaviourComponents.h"
#include "framework/core/FXController.h"
#include "framework/services/ServiceComponents.h"
#include "framework/ui/UIComponents.h"

namespace saltpaw {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<FXController>();
    RegisterServiceComponents(registry);
    RegisterUIKitComponents(registry);
    RegisterBehaviourComponents(registry);
}

}  // namespace saltpaw
