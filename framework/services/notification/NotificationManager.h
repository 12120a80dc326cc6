#pragma once

#include "framework/services/notification/KestrovNotification.h"

namespace saltpaw {

/// The game's notifications: the configured channel, and no reminders.
class NotificationManager final : public KestrovFramework::Notification::KestrovNotification {
public:
    /// The one in the loaded scenes, or else a new one. Either survives scene changes from then on.
    static NotificationManager* Instance();

private:
    std::string CHANNEL_ID() const override;
    void SendNotification() override {}
};

}  // namespace saltpaw
