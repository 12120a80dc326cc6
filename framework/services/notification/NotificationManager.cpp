/*
 * Holds the app's one notification component and supplies its channel id from the framework's
 * settings.
 */
#include "framework/services/notification/NotificationManager.h"

#include "framework/core/Singleton.h"
#include "framework/services/settings/KestrovFrameworkConfig.h"

namespace saltpaw {

NotificationManager* NotificationManager::Instance() {
    auto& instance = PerApp<Ref<NotificationManager>>();
    // The search runs only while the Ref is empty; later calls return the object it holds.
    if (!instance) instance = FindOrMakeKept<NotificationManager>("NotificationManager");
    return instance;
}

std::string NotificationManager::CHANNEL_ID() const {
    return KestrovFramework::Common::KestrovFrameworkConfig::NotificationChannelID();
}

}  // namespace saltpaw
