/*
 * Wraps the device's notification service in a component with a fixed start order: channel,
 * permission, then clearing. Send and SendNotificationFromFCM apply their own conditions and meet
 * in Schedule, which fills in the subclass's channel and icons. After the start, pausing and
 * resuming the app switch between scheduling reminders and cancelling them.
 */
#include "framework/services/notification/KestrovNotification.h"

#include <fmt/chrono.h>

#include <charconv>
#include <ctime>
#include <optional>

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/device/Device.h"

namespace saltpaw::KestrovFramework::Notification {
namespace {

constexpr int kFirstApiWithChannels = 26;

// Reads the number after the first dash, two characters at most: "API-29" gives 29, and "API-9 "
// gives 9 because parsing stops at the space. Without a dash, or with no digit right after it,
// there is no value.
std::optional<int> ApiLevel(std::string_view operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view digits = operatingSystem.substr(dash + 1, 2);
    int level = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), level).ec != std::errc{}) return std::nullopt;
    return level;
}

}  // namespace

void KestrovNotification::Describe(Fields& fields) {
    fields("isPushOn", isPushOn);
}

void KestrovNotification::OnStart() {
    Initialize();
    ApplySetting();
    CancelNotification();
}

void KestrovNotification::OnAppPause(bool isPaused) {
    // Until ApplySetting has run, a pause or resume neither schedules nor cancels.
    if (!_applySetting) return;
    isPaused ? SendNotification() : CancelNotification();
}

void KestrovNotification::Initialize() {
    Device::Notifications().Initialize();
    // With an empty id no channel is registered, though the device's notifications have been
    // initialized by then.
    if (CHANNEL_ID().empty()) return Log::Error("[ KestrovNotificationManager ] 채널 아이디를 등록해야합니다.");
    Device::Notifications().RegisterChannel(
        {.id = CHANNEL_ID(), .name = "Kestrov", .description = "notifications", .importance = Importance::High});
}

void KestrovNotification::ApplySetting() {
    Handset& phone = Device::Phone();
    if (!phone.HasPermission(Notifier::kPermission)) phone.RequestPermission(Notifier::kPermission);
    // Set whatever the player answers, so the flag means that the start steps were taken, not that
    // permission was granted.
    _applySetting = true;
}

void KestrovNotification::CancelNotification() {
    Device::Notifications().CancelAll();
}

void KestrovNotification::Send(int seconds, const std::string& title, const std::string& desc) {
    if (!isPushOn) return;
    // The clock time serves the log line only; Schedule gets the delay in seconds.
    const std::tm fireTime = fmt::localtime(std::time(nullptr) + seconds);
    Log::Info("Send Local Notification title = {}, desc = {}, time = {:%F %T}", title, desc, fireTime);
    Schedule(seconds, title, desc);
}

void KestrovNotification::SendNotificationFromFCM(const std::string& title, const std::string& body) {
    const std::string operatingSystem = Device::Phone().OperatingSystem();
    Log::Info("androidInfo: {}", operatingSystem);
    // A missing level is replaced by 26, and 26 < 26 is false, so the message is shown; a level of
    // 25 is refused.
    if (ApiLevel(operatingSystem).value_or(kFirstApiWithChannels) < kFirstApiWithChannels) {
        return Log::Error("Android 8.0 이상의 디바이스에서만 푸시 알림이 정상적으로 표시됩니다.");
    }
    // Goes to Schedule directly, so isPushOn governs Send but not these messages.
    Schedule(1, title, body);
    Log::Info("Received a new message from: {}_{}", title, body);
}

void KestrovNotification::Schedule(int seconds, const std::string& title, const std::string& text) {
    Device::Notifications().Send({.channelId = CHANNEL_ID(),
                                  .title = title,
                                  .text = text,
                                  .smallIcon = SMALL_ICON(),
                                  .largeIcon = LARGE_ICON(),
                                  .secondsFromNow = seconds});
}

}  // namespace saltpaw::KestrovFramework::Notification
