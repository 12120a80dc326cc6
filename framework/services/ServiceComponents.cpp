/*
 * Adds the service components to the registry that the caller passes in, naming their types in one
 * list, so a new service component is added here.
 */
#include "framework/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/services/analytics/PlayTimeManager.h"
#include "framework/services/notification/NotificationManager.h"
#include "framework/services/settings/Watermark.h"
#include "framework/services/sound/SoundManager.h"

namespace saltpaw {

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<NotificationManager, PlayTimeManager, SoundManager, KestrovFramework::BuildSetting::Watermark>();
}

}  // namespace saltpaw
