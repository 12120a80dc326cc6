#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace saltpaw::KestrovFramework::Notification {

/// Local notifications. When it first runs it registers the channel, asks for the permission and clears what is there.
/// From then on a subclass schedules its reminders whenever the app goes to the background, and they are cleared
/// whenever it comes back.
class KestrovNotification : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    void ApplySetting();
    void CancelNotification();

    /// Does nothing unless `isPushOn`.
    void Send(int seconds, const std::string& title, const std::string& desc);
    /// Shows a push message that has arrived, a second from now. A system that names no API level counts as recent.
    void SendNotificationFromFCM(const std::string& title, const std::string& body);

    bool isPushOn = false;

protected:
    virtual std::string CHANNEL_ID() const = 0;
    virtual std::string SMALL_ICON() const { return "small_icon_id"; }
    virtual std::string LARGE_ICON() const { return "large_icon_id"; }
    /// Schedules the app's reminders, with `Send`.
    virtual void SendNotification() = 0;

    void OnStart() override;
    void OnAppPause(bool isPaused) override;

private:
    void Schedule(int seconds, const std::string& title, const std::string& text);

    bool _applySetting = false;
};

}  // namespace saltpaw::KestrovFramework::Notification
