/*
 * Follows local notifications from sending to showing on the desktop handset and notifier.
 * Reminders are scheduled when the app pauses and cleared when it resumes, while a push goes
 * through the manager, which also sets up the channel and the permission. The tests step the app
 * after creating a component and before relying on it, then run it long enough for a notification
 * to fall due.
 */
#include "engine/device/desktop/DesktopHandset.h"
#include "engine/device/desktop/DesktopNotifier.h"
#include "framework/services/notification/NotificationManager.h"
#include "tests/framework/services/Helpers.h"

namespace saltpaw {
namespace {

using namespace testing;

class Reminders final : public KestrovFramework::Notification::KestrovNotification {
    std::string CHANNEL_ID() const override { return "fish"; }
    // Due after two seconds: an absence of one second ends before that, one of three does not.
    void SendNotification() override { Send(2, "Hungry", "The guests are waiting"); }
};

const std::vector<LocalNotification>& Shown() {
    return PerApp<DesktopNotifier>().Shown();
}

TEST(Notifications, AreScheduledOnPauseAndClearedOnResume) {
    TestApp app;
    auto& reminders = SpawnComponent<Reminders>();
    app.Step(2);
    const auto stayAway = [&](double seconds) {
        app.GetApp().SetPaused(true);
        app.Run(seconds);
        // Counted while still paused, because resuming clears the list.
        const std::size_t shown = Shown().size();
        app.GetApp().SetPaused(false);
        return shown;
    };
    EXPECT_EQ(stayAway(3), 0u);
    reminders.isPushOn = true;
    EXPECT_EQ(stayAway(1), 0u);
    // Exactly one also means that the reminder from the one-second absence was cancelled and did
    // not turn up late.
    EXPECT_EQ(stayAway(3), 1u);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST(Notifications, ShowAPushOnlyFromApiLevel26) {
    // The level is the number after "API-": 24 is refused, whatever the later "x-99" says. A
    // system text without a readable level does not hold the push back.
    const std::pair<const char*, bool> systems[] = {
        {"Android OS 7.0 / API-24 (x-99)", false}, {"Android OS 8.0 / API-26", true}, {"Plain", true}, {"Odd-", true}};
    for (const auto& [system, isShown] : systems) {
        TestApp app;
        PerApp<DesktopHandset>().operatingSystem = system;
        NotificationManager* manager = NotificationManager::Instance();
        app.Step();
        manager->SendNotificationFromFCM("Title", "Body");
        app.Run(1.1);
        EXPECT_EQ(Shown().size(), isShown ? 1u : 0u) << system;
        EXPECT_EQ(app.TakeErrors().empty(), isShown) << system;
    }
}

TEST(Notifications, AskForThePermissionEvenWithoutAChannelId) {
    TestApp app;
    AddSettings("KestrovFrameworkConfig", "_notificationChannelID: ''");
    auto& placed = SpawnComponent<NotificationManager>();
    EXPECT_EQ(NotificationManager::Instance(), &placed);
    app.Step(2);
    // The empty id costs one error and the channel, but the permission is still asked for.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("[ KestrovNotificationManager ]")));
    EXPECT_THAT(PerApp<DesktopNotifier>().Channels(), IsEmpty());
    EXPECT_TRUE(PerApp<DesktopHandset>().HasPermission(Notifier::kPermission));
}

}  // namespace
}  // namespace saltpaw
