/*
 * Drives pooled particle effects through a simulated app and checks when and how often they give
 * themselves back. The fixture spawns an effect from YAML and hands it a callback that counts
 * returns, so each test reads the outcome from that count. The callback has to be installed before
 * play starts, which is why the effects come out of one helper. Time passes only when a test runs
 * or steps the app.
 */
#include <gmock/gmock.h>

#include "engine/app/Time.h"
#include "engine/assets/DataNode.h"
#include "framework/core/FXController.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

class FXControllerTest : public testing::Test {
protected:
    FXControllerTest() { app.Register<FXController>(); }

    FXController& Make(std::string_view yaml) {
        FXController& effect = *app.Spawn(yaml).GetComponent<FXController>();
        effect.InitializeByFactory([this](RecycleObject&) { ++returns; });
        return effect;
    }

    /// The main system asks to loop and to emit, and must do neither.
    FXController& Effect(std::string_view visible) {
        // The doubled braces are literal braces to fmt; the single pair receives the settings of
        // the nested particle system, the one whose particles decide when the effect is over.
        return Make(fmt::format(R"(
            components: {{FXController: }}
            children:
              - components: {{ParticleSystem: {{loop: true, rate: 5}}}}
                children: [{{components: {{ParticleSystem: {}}}}}]
        )",
                                visible));
    }

    TestApp app;
    int returns = 0;
};

TEST_F(FXControllerTest, ComesHomeOnceWithinAFrameOfItsLastParticleAlsoWhenReplayed) {
    FXController& effect = Effect("{burst: 3, life: 1}");
    effect.Play();
    app.Run(0.5);
    // Replaying at 0.5 s restarts the one-second life. The check 0.95 s later, 1.45 s after the
    // first Play, would fail if the first run's end still counted.
    effect.Play(Vec3(1, 2, 0), 2);
    EXPECT_EQ(effect.GetTransform().LocalScale(), Vec3(2));
    app.Run(0.95);
    EXPECT_TRUE(effect.IsPlaying());
    ASSERT_TRUE(app.RunUntil([&] { return !effect.IsPlaying(); }, 0.1));
    app.Step();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(effect.Object().IsActive());
    // Another second gives a leftover wait from the first Play time to show itself as a second
    // return.
    app.Run(1);
    EXPECT_EQ(returns, 1);
}

TEST_F(FXControllerTest, ASoftStopEndsWithTheDelayInGameTimeOrWithTheParticles) {
    // With a delay of 1, particles living 3 s are cut off at 1 s, while those living 0.5 s end the
    // effect at 0.5 s. The checks sit 0.1 s either side of that moment.
    for (const auto& [life, seconds] : {std::pair(3.0, 1.0), std::pair(0.5, 0.5)}) {
        returns = 0;
        FXController& effect = Effect(fmt::format("{{rate: 60, loop: true, life: {}}}", life));
        effect.Play();
        app.Run(5);
        effect.StopSoftAndRestore(1);
        // Two seconds at scale 0 outlast both expected ends, so a delay measured in real time
        // would return the effect too early.
        Time::SetScale(0);
        app.Run(2);
        Time::SetScale(1);
        app.Run(seconds - 0.1);
        EXPECT_EQ(returns, 0) << life;
        app.Run(0.2);
        EXPECT_EQ(returns, 1) << life;
    }
}

TEST_F(FXControllerTest, ComesHomeFromUnderAParentThatIsSwitchedOff) {
    SceneObject& ship = SceneObject::Create("Ship");
    Effect("{rate: 9, loop: true}").PlayOnLocalTrnasform(&ship.GetTransform());
    app.Run(1);
    ship.SetActive(false);
    // This one starts under a parent that is already off, while the first was playing when its
    // parent went off. Both loop, so neither return can come from particles running out.
    Effect("{rate: 9, loop: true}").Play(&ship.GetTransform(), {});
    app.Step(2);
    EXPECT_EQ(returns, 2);
}

TEST_F(FXControllerTest, ReturningItByHandCancelsWhatIsPending) {
    FXController& playing = Effect("{burst: 1}");
    playing.Play();
    playing.StopAndRestore();
    FXController& waiting = Effect("{burst: 1}");
    waiting.PlayAfterSingleFrame();
    waiting.Restore();
    // Long enough for the burst to end and the postponed play to start; either one left pending
    // would push the count past one return per effect.
    app.Run(2);
    EXPECT_EQ(returns, 2);
}

TEST_F(FXControllerTest, NeedsAFirstChildWithAParticleSystem) {
    EXPECT_THROW(Make("components: {FXController: }"), ContentError);
    // A child without a particle system passes Make and fails only in Play. The Restore that
    // follows logs an error and does not reach the counting callback.
    FXController& hollow = Make("{components: {FXController: }, children: [{name: Main}]}");
    EXPECT_ANY_THROW(hollow.Play());
    hollow.Restore();
    EXPECT_EQ(returns, 0);
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre("_restore is null"));
}

}  // namespace
}  // namespace saltpaw
