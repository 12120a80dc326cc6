/*
 * Each notification waits in a coroutine of its own, and whether it may be shown is settled only
 * when it falls due.
 */
#include "engine/device/desktop/DesktopNotifier.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/device/Device.h"

namespace saltpaw {

void DesktopNotifier::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the old channel and moves it to the end.
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    _channels.push_back(channel);
}

void DesktopNotifier::Send(const LocalNotification& notification) {
    ShowWhenDue(notification, _token).Forget();
}

void DesktopNotifier::CancelAll() {
    _token = _waiting.Restart();
    _shown.clear();
}

// Takes its arguments by value, because the coroutine outlives the call to `Send`.
Task<> DesktopNotifier::ShowWhenDue(LocalNotification notification, CancellationToken token) {
    co_await UnscaledDelay(notification.secondsFromNow, token);
    // A channel or a permission that arrives during the wait still counts.
    const bool hasChannel = std::ranges::count(_channels, notification.channelId, &NotificationChannel::id) > 0;
    if (!hasChannel || !Device::Phone().HasPermission(kPermission)) co_return;
    Log::Info("notification: {}: {}", notification.title, notification.text);
    _shown.push_back(std::move(notification));
}

}  // namespace saltpaw
