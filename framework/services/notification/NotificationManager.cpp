#include "framework/services/notification/NotificationManager.h"

#include "engine/scene/World.h"
#include "framework/services/settings/KestrovFrameworkConfig.h"

namespace saltpaw {

NotificationManager* NotificationManager::Instance() {
    auto& instance = PerApp<Ref<NotificationManager>>();
    if (instance) return instance;

    instance = World::Current().FindFirst<NotificationManager>();
    if (!instance) instance = SceneObject::Create("NotificationManager").AddComponent<NotificationManager>();
    World::Current().KeepAcrossScenes(instance->Object());
    return instance;
}

std::string NotificationManager::CHANNEL_ID() const {
    return KestrovFramework::Common::KestrovFrameworkConfig::NotificationChannelID();
}

}  // namespace saltpaw
