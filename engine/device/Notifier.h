#pragma once

#include <string>

namespace saltpaw {

enum class Importance { Low, Normal, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Normal;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int secondsFromNow = 0;
};

/// The phone's notification service.
class Notifier {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    virtual ~Notifier() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// It is shown when its time comes, if its channel is registered and the user has given `kPermission`.
    virtual void Send(const LocalNotification& notification) = 0;
    /// Those that wait and those that are shown.
    virtual void CancelAll() = 0;
};

}  // namespace saltpaw
