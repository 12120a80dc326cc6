/*
 * Holds the registered channels and the notifications shown so far, while those not yet due live
 * in coroutines tied to the current token.
 */
#pragma once

#include <vector>

#include "engine/device/Notifier.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

/// Shows notifications in the log, by the app's clock.
class DesktopNotifier final : public Notifier {
public:
    void Initialize() override {}
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& notification) override;
    void CancelAll() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<LocalNotification>& Shown() const { return _shown; }

private:
    Task<> ShowWhenDue(LocalNotification notification, CancellationToken token);

    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _shown;
    CancellationSource _waiting;
    // Must stay below `_waiting`, which has to be constructed before this initializer uses it.
    CancellationToken _token = _waiting.Restart();
};

}  // namespace saltpaw
