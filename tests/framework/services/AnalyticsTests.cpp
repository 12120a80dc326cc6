/*
 * Checks play time counting and the events passed on to the attribution services. Play time is
 * kept in a data folder and must add up over several launches, each modelled by a new app on the
 * same folder. Milestones and ad impressions are read back from a desktop recorder, where a
 * duplicate would appear as an extra entry.
 */
#include "engine/app/Time.h"
#include "engine/device/desktop/DesktopAttribution.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AdjustManager.h"
#include "framework/services/analytics/AirBridgeManager.h"
#include "framework/services/analytics/PlayTimeManager.h"
#include "tests/framework/services/Helpers.h"

namespace saltpaw {
namespace {

using namespace testing;

constexpr std::string_view kTokens = "{playTime: [a, b, c, d, e, f, g, h, i, j, k, l], adImpression: ad}";

TEST(PlayTimeManager, AddsUpLaunchesAndLosesNothingToOneThatQuitsBeforeCounting) {
    // Outlives the apps created in the loop, so what one launch stores is there for the next.
    const TempFolder data;
    float total = 0;
    for (const bool isInitialized : {true, false, true}) {
        TestApp app({.dataDir = data.Path()});
        auto& playTime = SpawnComponent<PlayTimeManager>();
        if (isInitialized) playTime.Initialize();
        // Play time has to advance in real time, even while game time stands still.
        Time::SetScale(0);
        app.Step(120);
        total = playTime.PlayTime();
    }
    // Each counted launch adds 120 frames at 60 per second, 2 s, so the total is 2 + 0 + 2 = 4.
    // Had the uninitialised launch stored a zero, only 2 would remain.
    EXPECT_NEAR(total, 4, 0.001);
}

TEST(PlayTimeManager, SkipsOnlyTheFrameThatSpansAPause) {
    TestApp app;
    auto& playTime = SpawnComponent<PlayTimeManager>();
    playTime.Initialize();
    app.GetApp().SetFocused(false);
    app.GetApp().SetFocused(true);
    app.Step(30);
    app.GetApp().SetPaused(true);
    app.GetApp().SetPaused(false);
    // Losing focus costs nothing, so the first 30 frames count in full. The frame after the pause
    // is skipped, leaving 30 of these 31, and 60 frames make one second.
    app.Step(31);
    EXPECT_NEAR(playTime.SessionPlayTime(), 1, 0.001);
}

TEST(AdjustManager, SendsEachMilestoneOnceAndInOrder) {
    TestApp app;
    AddSettings("AdjustTokens", kTokens);
    // A reference to the live list, so later events appear in it without fetching it again.
    const auto& sent = PerApp<DesktopAttribution>().adjustEvents;
    AdjustManager::Instance().PlayTimeEvent(10);
    EXPECT_THAT(sent, ElementsAre("a", "b", "c", "d", "e"));
    // Repeating 10 sends nothing new. A jump to 31 sends the four milestones passed since, and 999
    // sends the rest, up to the twelve tokens configured.
    for (const auto& [seconds, count] : {std::pair{10.0f, 5u}, {31.0f, 9u}, {999.0f, 12u}, {999.0f, 12u}}) {
        AdjustManager::Instance().PlayTimeEvent(seconds);
        EXPECT_EQ(sent.size(), count) << seconds;
    }
}

TEST(Analytics, ReportAnImpressionOnceToEachService) {
    TestApp app;
    AddSettings("AdjustTokens", kTokens);
    // Initialising twice must not subscribe twice, or the single impression below would be
    // reported two times.
    for (int i = 0; i < 2; ++i) {
        AdjustManager::Instance().Initialize();
        AirBridgeManager::Instance().Initialize();
    }
    AdsManager::Instance().ImpressionAction();
    EXPECT_THAT(PerApp<DesktopAttribution>().adjustEvents, ElementsAre("ad"));
    EXPECT_THAT(PerApp<DesktopAttribution>().airbridgeEvents, ElementsAre("airbridge.adImpression"));
}

}  // namespace
}  // namespace saltpaw
