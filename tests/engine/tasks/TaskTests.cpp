/*
 * Drives coroutine tasks and component routines by stepping an app, and checks on which frame they
 * resume, how they end and what they leave behind. Tasks are cancelled through the token of a
 * CancellationSource, routines through their handle or their object. An error or a cancellation
 * travels to whoever awaits the task, and an error in a forgotten task goes to the log. Waiting
 * shows whether the scheduler still holds a wait after everything should have ended.
 */
#include <gmock/gmock.h>

#include "engine/app/Time.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::size_t Waiting() {
    return PerApp<Scheduler>().WaitingCount();
}

// The loop has no exit of its own: cancelling the token ends it at the await. count must outlive
// the task.
Task<> CountEvery(double seconds, int* count, CancellationToken token) {
    while (true) {
        co_await Delay(seconds, token);
        ++*count;
    }
}

// A negative value makes the task fail, but not before its delay is over.
Task<int> After(double seconds, int value, CancellationToken token = {}) {
    co_await Delay(seconds, token);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

TEST(Task, DelaysEndOnTheirFrameAndTakeAtLeastOne) {
    TestApp app;
    // A frame lasts 1/60 s: 0.5 s is 30 frames, 0.51 s is 30.6 and rounds up to 31, and a delay of
    // 0 still waits for one.
    for (const auto [seconds, frames] : {std::pair{0.0, 1}, {0.5, 30}, {0.51, 31}}) {
        Task<int> task = After(seconds, 7);
        app.Step(frames - 1);
        EXPECT_FALSE(task.IsDone()) << seconds;
        app.Step();
        EXPECT_EQ(task.Result(), 7) << seconds;
    }
}

TEST(Task, OnlyUnscaledDelaysRunWhileTimeStands) {
    TestApp app;
    Time::SetScale(0);
    const Task<int> scaled = After(0.1, 1);
    const Task<> unscaled = []() -> Task<> { co_await UnscaledDelay(0.1); }();
    app.Run(1);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(unscaled.IsDone());
}

TEST(Task, AConditionIsTestedAtOnceButNeverPassedWhenCancelled) {
    TestApp app;
    const auto wait = [](CancellationToken token) -> Task<> { co_await WaitUntil([] { return true; }, token); };
    CancellationSource source;
    const CancellationToken token = source.Token();
    // The condition already holds, so the task succeeds without a step. Once the token is
    // cancelled, the same true condition must no longer let it through.
    EXPECT_EQ(wait(token).Status(), TaskStatus::Succeeded);
    source.Cancel();
    const Task<> late = wait(token);
    app.Step();
    EXPECT_EQ(late.Status(), TaskStatus::Cancelled);
}

TEST(Task, OneThatCancelsItselfRunsOnToItsNextWait) {
    TestApp app;
    CancellationSource source;
    std::vector<std::string> trace;
    source.Token().OnCancel([&] { trace.emplace_back("callback"); });
    // Pointers are passed as arguments, which live in the coroutine's frame. Captures would live
    // in the lambda, which is gone after this statement while the task runs on.
    [](CancellationSource* own, std::vector<std::string>* out) -> Task<> {
        const CancellationToken token = own->Token();
        const std::string local = "a local that is too long to be stored inline";
        co_await NextFrame(token);
        // Cancel runs the callback before it returns, hence the order of the trace. The frame must
        // survive until the next await, and the string is long enough to need heap memory, so
        // using it after an early teardown is more likely to show.
        own->Cancel();
        out->push_back(local.substr(2, 5));
        co_await NextFrame(token);
        out->emplace_back("too far");
    }(&source, &trace)
                                                                      .Forget();
    app.Step(4);
    EXPECT_THAT(trace, ElementsAre("callback", "local"));
    EXPECT_EQ(Waiting(), 0u);
}

TEST(Task, CancellationEndsTheAwaiterUnlessItAsksToBeTold) {
    TestApp app;
    CancellationSource source;
    const Task<int> plain = [](CancellationToken token) -> Task<int> {
        co_return co_await After(1, 1, token);
    }(source.Token());
    Task<bool> told = [](CancellationToken token) -> Task<bool> {
        // WasCancelled turns the cancellation into a result, so this task goes on and returns true
        // where the plain one is cancelled too.
        co_return co_await After(1, 1, token).WasCancelled();
    }(source.Token());
    source.Cancel();
    app.Step();
    EXPECT_EQ(plain.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(told.Result());
}

TEST(Task, AnErrorGoesToTheAwaiterOrElseToTheLog) {
    TestApp app;
    Task<std::string> caught = []() -> Task<std::string> {
        try {
            co_await After(0, -1);
        } catch (const std::exception& error) {
            co_return error.what();
        }
        co_return "nothing";
    }();
    // The same failure with nobody awaiting it. The log must hold exactly one entry, as the other
    // error was caught.
    After(0, -1).Forget();
    app.Step();
    EXPECT_EQ(caught.Result(), "negative");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("negative"));
}

TEST(Task, ASourceThatIsDestroyedStopsItsTasks) {
    TestApp app;
    int count = 0;
    {
        CancellationSource source;
        CountEvery(0, &count, source.Token()).Forget();
        app.Step(2);
    }
    app.Step(2);
    EXPECT_EQ(count, 2);
}

TEST(Task, WhenAllEndsWithTheLastCompletion) {
    TestApp app;
    const TaskCompletion<> first, second;
    const Task<> both = WhenAll(first.GetTask(), second.GetTask());
    // Completed out of order on purpose. The combined task ends inside the last Succeed, with no
    // frame in between.
    second.Succeed();
    EXPECT_FALSE(both.IsDone());
    first.Succeed();
    EXPECT_EQ(both.Status(), TaskStatus::Succeeded);
}

TEST(Task, WaitingAndRestartingAllocateNothing) {
    TestApp app;
    CancellationSource source;
    int count = 0;
    const auto play = [&] {
        for (int i = 0; i < 20; ++i) {
            // Restart cancels the loop started before and hands out a new token, so one loop runs
            // at a time: 20 rounds of 3 frames are 60 counts, and two plays make 120.
            CountEvery(0, &count, source.Restart()).Forget();
            app.Step(3);
        }
    };
    play();
    EXPECT_EQ(CountAllocations(play), 0u);
    EXPECT_EQ(count, 120);
}

struct Ringer final : Component {
    Routine Strokes(int count) {
        for (int i = 0; i < count; ++i) {
            ++strokes;
            // Stops the routine from within itself; the body still runs on to the next await.
            if (strokes == stopAt) handle.Stop();
            co_await NextFrame();
        }
    }

    Routine Peal() {
        co_await Strokes(2);
        co_await Strokes(100);
    }

    RoutineHandle handle;
    int strokes = 0;
    // Strokes count up from 0, so -1 matches none of them.
    int stopAt = -1;
};

TEST(Routine, EndsWithItsNestedOnesWhenStoppedSwitchedOffOrDestroyed) {
    // The second way ends the routine from inside at its fifth stroke, the others from outside.
    const std::function<void(Ringer&)> ways[] = {
        [](Ringer& ringer) { ringer.handle.Stop(); },
        [](Ringer& ringer) { ringer.stopAt = 5; },
        [](Ringer& ringer) { ringer.Object().SetActive(false); },
        [](Ringer& ringer) { ringer.Object().Destroy(); },
    };
    for (const auto& end : ways) {
        TestApp app;
        auto& ringer = SceneObject::Create("Bell").AddComponent<Ringer>();
        // The local copy of the handle is needed because the one in the component goes away with
        // it in the last case.
        const RoutineHandle handle = ringer.handle = ringer.StartRoutine(ringer.Peal());
        app.Step(3);
        // The first stroke falls inside StartRoutine and the second on frame 1. On frame 2 the
        // first Strokes ends and the next one strikes without losing a frame, so frame 3 brings
        // the fourth.
        EXPECT_EQ(ringer.strokes, 4);
        EXPECT_TRUE(handle.IsRunning());
        end(ringer);
        // Destruction happens at the end of a frame and the self-stop at the next stroke, so both
        // need a step to take effect.
        app.Step(2);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(Waiting(), 0u);
    }
}

TEST(Routine, CannotStartOnAnObjectThatIsOff) {
    TestApp app;
    auto& ringer = SceneObject::Create("Bell").AddComponent<Ringer>();
    ringer.Object().SetActive(false);
    // The body is not entered at all, not even up to its first await, and the logged error names
    // the object.
    EXPECT_FALSE(ringer.StartRoutine(ringer.Peal()).IsRunning());
    EXPECT_EQ(ringer.strokes, 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Bell")));
}

}  // namespace
}  // namespace saltpaw
