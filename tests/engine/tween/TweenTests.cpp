/*
 * Plays tweens on one target and checks its pose at chosen times, mostly with linear easing so
 * that the expected values can be worked out by hand. A Tween is a handle: it may outlive what it
 * refers to, and calls through it must then do nothing. The tests cover delays, loops, sequences,
 * owners, callbacks that interfere with running tweens, and awaiting. The fixture supplies the
 * target and a handler that counts completions.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/tasks/Task.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

class Tweens : public testing::Test {
protected:
    float X() const { return target.LocalPosition().x; }
    Tween Slide(float to, float duration) { return Tween::LocalMoveX(target, to, duration).SetEase(Ease::Linear); }

    TestApp app;
    // Members are built in the order they are declared, so app has to stay above this one:
    // creating an object needs a running app.
    Transform& target = SceneObject::Create("Target").GetTransform();
    int completions = 0;
    Handler<> count = [this] { ++completions; };
};

TEST_F(Tweens, ReadTheStartAfterTheDelayAndEaseOutWhileSwitchedOff) {
    const Tween tween = Tween::LocalMoveX(target, 10, 1).SetDelay(0.5f).OnComplete(count);
    target.Object().SetActive(false);
    app.Run(0.25);
    // Still within the delay, so the tween starts from 2 and not from 0. Half way through its
    // second it is at 2 + 8 * 0.75 = 8, since easing out is ahead of linear. y keeps its 7 because
    // only x is animated.
    target.SetLocalPosition({2, 7, 0});
    app.Run(0.75);
    EXPECT_NEAR(X(), 8, 1e-3);
    app.Run(0.5);
    EXPECT_EQ(target.LocalPosition(), Vec3(10, 7, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, AFinishedHandleNeverReachesALaterTween) {
    const Tween first = Slide(1, 0);
    app.Step();
    const Tween second = Slide(5, 1);
    // first has ended, and second may have taken over its storage. None of these calls may reach
    // second, nor may count be called for a tween that is over.
    first.OnComplete(count).Kill();
    first.Complete();
    Tween().Kill();
    app.Run(1);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(Tweens, DieWithTheirTargetOrOwner) {
    SceneObject& owner = SceneObject::Create("Owner");
    SceneObject& doomed = SceneObject::Create("Doomed");
    Tween::Sequence().Append(Slide(6, 1).OnComplete(count)).BindTo(owner);
    const Tween moving = Tween::Move(doomed.GetTransform(), {1, 1, 1}, 1).OnComplete(count);
    // Destruction comes at the end of the frame, so the slide still gets one frame: 6 / 60 = 0.1.
    owner.Destroy();
    doomed.Destroy();
    app.Run(2);
    EXPECT_NEAR(X(), 0.1, 1e-4);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, CallbacksMayKillCompleteStartAndThrow) {
    // Both handles are declared ahead because the callbacks capture them by reference before they
    // are assigned.
    Tween self;
    Tween later;
    self = Slide(1, 1).OnUpdate([&] { self.Complete(); }).OnComplete([&] {
        ++completions;
        later.Kill();
        // Starting this many tweens from inside a callback can make the storage grow while it is
        // being walked.
        for (int i = 0; i < 100; ++i) Tween::Scale(target, Vec3(2), 0.1f);
        throw std::runtime_error("boom");
    });
    later = Slide(50, 1).OnComplete(count);
    app.Run(2);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(target.LocalScale(), Vec3(2));
    // Counts self alone: completing it from its own update fires the callback once, and later was
    // killed.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST_F(Tweens, AnEvenYoyoEndsWhereItBeganAndAnEndlessOneCannotBeCompleted) {
    Slide(4, 0.5f).SetLoops(4, LoopType::Yoyo).OnComplete(count);
    app.Run(0.6);
    // The second pass runs backwards and is 0.1 s old: 4 - 4 * 0.2 = 3.2.
    EXPECT_NEAR(X(), 3.2, 1e-3);
    Tween::CompleteAll(target);
    // Four passes end back at the start, so completing the tween jumps to 0 and not to 4.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);

    const Tween endless = Slide(4, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
    // An endless tween has no final value to jump to, so the call leaves it running.
    endless.Complete();
    EXPECT_TRUE(endless.IsActive());
    Tween::KillAll(target);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(Tweens, ASequencePlaysItsPartsInTurnAndRestartsThem) {
    // One round lasts 3 s: x goes to 2 while y goes to 3 in the first half second, then comes a
    // pause of 1 s, then x goes on to 4.
    Tween::Sequence()
        .Append(Slide(2, 1).OnComplete(count))
        .Join(Tween::LocalMoveY(target, 3, 0.5f))
        .AppendInterval(1)
        .Append(Slide(4, 1))
        .SetLoops(2);
    app.Run(1.5);
    EXPECT_EQ(target.LocalPosition(), Vec3(2, 3, 0));
    app.Run(1);
    EXPECT_NEAR(X(), 3, 1e-3);
    app.Run(1);
    // At 3.5 s the second round is half way through its first part. It slides from 0 again, the
    // start read in the first round; from 4 it would be at 3.
    EXPECT_NEAR(X(), 1, 1e-3);
    app.Run(3);
    EXPECT_EQ(X(), 4);
    // The callback of a part fires in both rounds.
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, ASequenceMayHoldEndlessParts) {
    const Tween flow = Tween::Sequence().Join(Slide(4, 1).SetLoops(Tween::kForever, LoopType::Yoyo));
    app.Run(3.25);
    flow.Kill();
    app.Run(1);
    // 3.25 s falls in the fourth pass, which runs backwards: 4 - 4 * 0.25 = 3. Had the sequence
    // gone on for another second, x would be 1.
    EXPECT_NEAR(X(), 3, 1e-3);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileGameTimeStands) {
    Time::SetScale(0);
    int shown = 0;
    Slide(1, 0.1f);
    Tween::Value(10, 20, 1, [&](int value) { shown = value; }).SetEase(Ease::Linear).SetUnscaled();
    app.Run(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(shown, 15);
}

TEST_F(Tweens, PunchesAndShakesComeToRestAndLeaveTheGamesRandomSourceAlone) {
    // A copy of the game's random source. Drawing from both at the end gives equal values only if
    // the shake took none from the original.
    RandomSource untouched = PerApp<RandomSource>();
    Tween::PunchScale(target, Vec3(1), 0.5f, 10, 0);
    Tween::PunchRotation(target, {0, 0, 20}, 0.5f);
    Tween::ShakePosition(target, 0.3f, 2);
    float largest = 0;
    float furthest = 0;
    // 30 frames make 0.5 s, the length of the longest effect.
    for (int frame = 0; frame < 30; ++frame) {
        app.Step();
        // With a last argument of 0 the punch does not swing below the resting scale.
        EXPECT_GE(target.LocalScale().x, 1);
        largest = std::max(largest, target.LocalScale().x);
        furthest = std::max(furthest, Length(target.LocalPosition()));
    }
    EXPECT_NEAR(largest, 2, 0.05);
    EXPECT_NEAR(furthest, 1.8, 0.21);
    EXPECT_EQ(target.LocalScale(), Vec3(1));
    EXPECT_EQ(target.LocalPosition(), Vec3());
    EXPECT_EQ(target.LocalRotation(), Quat());
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(Tweens, RotationsTakeTheShorterWay) {
    target.SetLocalRotation(Euler(0, 0, 340));
    Tween::LocalRotate(target, {0, 0, 10}, 1).SetEase(Ease::Linear);
    app.Run(0.5);
    // 340 to 10 is a turn of +30, so half way is 355; the long way round would pass 175.
    EXPECT_NEAR(EulerAngles(target.LocalRotation()).z, 355, 0.01);
}

Task<> Await(Tween tween, CancellationToken token) {
    co_await tween.Finished(token);
}

TEST_F(Tweens, CancellingAnAwaiterLeavesTheTweenRunning) {
    CancellationSource source;
    const Tween tween = Slide(1, 1);
    const Task<> patient = Await(tween, {});
    const Task<> cancelled = Await(tween, source.Token());
    app.Run(0.9);
    EXPECT_FALSE(patient.IsDone());
    // Cancelling stops this one await. The tween and the other awaiter carry on to the end at 1 s.
    source.Cancel();
    app.Run(0.2);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(patient.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
}

TEST_F(Tweens, AllocateNothingOnceWarm) {
    const Curve hop({{0, 0}, {0.5f, 1}, {1, 0}});
    const auto play = [&] {
        // Makes the callback's capture at least 64 bytes, more than a std::function usually stores
        // inline, so the handler has to find room for it without allocating.
        const std::array<double, 8> luggage{1};
        Tween::Sequence().Append(Slide(1, 0.1f).SetEase(hop)).OnComplete([this, luggage] {
            completions += static_cast<int>(luggage[0]);
        });
        app.Run(0.2);
    };
    // The first play fills the pools and the second is measured; with one completion from each,
    // the count is 2.
    play();
    EXPECT_EQ(CountAllocations(play), 0u);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace saltpaw
