/*
 * Checks the dive's displays against the oxygen and the cat's depth. The oxygen tests restart the
 * game's own timer and follow its number, warning overlay and completion callback as seconds pass.
 * The depth test builds a small display and a tinted sprite, then moves the cat and compares both
 * after one step.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/diving/ui/DepthDisplayUI.h"
#include "game/view/CommonSo.h"
#include "tests/game/diving/EmptySea.h"

namespace saltpaw {
namespace {

class OxygenTimer : public testing::Test {
protected:
    void Start(float seconds) {
        timer.OnStartTimer(seconds, [this] { ++completions; });
    }

    EmptySea sea;
    // These references point into the game that sea starts, so sea has to be declared before them.
    OxygenTimerUI& timer = EmptySea::Oxygen();
    Text& number = *timer.Object().GetComponentInChildren<Text>(Search::All);
    CanvasGroup& overlay = *timer.Object().GetComponentInChildren<CanvasGroup>(Search::All);
    int completions = 0;
};

TEST_F(OxygenTimer, CountsDownWarnsAndCompletesOnce) {
    // EmptySea leaves the timer paused, and starting it sets it running again.
    Start(8.4f);
    EXPECT_EQ(number.GetText(), "8");
    // 8.4 - 3.3 = 5.1 shows as 5 without a warning. Another 0.4 s leaves 4.7, which does warn.
    sea.Run(3.3);
    EXPECT_EQ(number.GetText(), "5");
    EXPECT_EQ(overlay.Alpha(), 0);

    sea.Run(0.4);
    EXPECT_EQ(number.GetColor(), CommonSo::Get().redColor);
    EXPECT_GT(overlay.Alpha(), 0);
    sea.Run(4.6);
    EXPECT_EQ(completions, 0);
    sea.Run(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(OxygenTimer, AddedOxygenEndsTheWarningAndFillsNoMoreThanTheTank) {
    Start(19.5f);
    // 3 s are left, and 1 more makes 4, still low enough to warn.
    sea.Run(16.5);
    timer.AddOxygen(1);
    EXPECT_TRUE(timer.IsWarning());

    timer.AddOxygen(10);
    sea.Run(0.2);
    EXPECT_NEAR(timer.CurrentOxygen(), 13.8f, 0.05f);
    EXPECT_EQ(number.GetColor(), Color::White());
    EXPECT_EQ(overlay.Alpha(), 0);

    // About 13.8 + 10 would be 23.8, but the tank holds 20, which is also more than the 19.5 it
    // started with.
    timer.AddOxygen(10);
    EXPECT_FLOAT_EQ(timer.CurrentOxygen(), 20);
}

TEST_F(OxygenTimer, APauseDelaysTheEndAndAStopPreventsIt) {
    Start(2);
    timer.SetPause(true);
    sea.Run(3);
    timer.SetPause(false);
    // The 3 paused seconds don't count: 1.9 s of the 2 are used, and 0.2 s more ends it.
    sea.Run(1.9);
    EXPECT_EQ(completions, 0);
    sea.Run(0.2);
    EXPECT_EQ(completions, 1);

    Start(2);
    timer.StopTimer();
    sea.Run(3);
    EXPECT_EQ(completions, 1);

    // With no time to run it completes inside the call, without a step.
    Start(0);
    EXPECT_EQ(completions, 2);
}

TEST(Depth, TheDisplayAndTheWaterFollowTheCat) {
    EmptySea sea;
    SceneObject& display = sea.Spawn(R"(
        components: {DepthDisplayUI: {arrow: Arrow, depthText: Arrow}}
        children: [{name: Arrow, components: {UiRect: {size: 10}, Text: {}}}])");
    display.GetComponent<DepthDisplayUI>()->Show();
    const auto& water =
        *sea.Spawn(
                R"(components: {SpriteRenderer: {}, OceanColorChanger: {oceanRenderer: ., colorGradient: ["#FFFFFF", "#000000"]}})")
             .GetComponent<SpriteRenderer>();
    Player().Controller()->Object().SetActive(false);  // So that no rock holds it.

    struct Case {
        float y;
        const char* text;
        float arrow;
        float brightness;
    };
    // The arrow moves 2.125 per metre from -10, so 80 m gives -180 and 320 m gives -690. Above the
    // surface the depth stays at 0. The water is halfway through its gradient at 80 m and at its
    // end by 320 m.
    for (const Case& at : {Case{-80, "80.0m", -180, 0.5f}, Case{3, "0.0m", -10, 1}, Case{-320, "320.0m", -690, 0}}) {
        Player().Controller()->GetTransform().SetPosition({0, at.y, 0});
        sea.Step();
        EXPECT_EQ(display.GetComponentInChildren<Text>()->GetText(), at.text);
        EXPECT_NEAR(display.GetComponentInChildren<UiRect>()->AnchoredPosition().y, at.arrow, 0.01f);
        EXPECT_NEAR(water.color.r, at.brightness, 0.01f);
    }
}

}  // namespace
}  // namespace saltpaw
