/*
 * Checks how the clock turns elapsed time into steps, that random draws repeat for a seed, and
 * that posted work reaches the main thread.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/app/Dispatcher.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

TEST(Clock, SnapsNearFramesAndCapsStalls) {
    struct Case {
        double elapsed;
        float scale;
        int stepsIn60Frames;
    };
    // Without snapping, 60 frames of 0.0171 s would make 61 steps and 60 of 0.0159 s only 57. A
    // stall of 5 s is cut to 6 steps a frame, 360 in all, and a scale of 0 stops time.
    for (const Case& c : {Case{0.0171, 1, 60}, {0.0159, 1, 60}, {1.0 / 120, 1, 30}, {5, 1, 360}, {1.0 / 60, 0, 0}}) {
        Clock clock{.scale = c.scale};
        int steps = 0;
        for (int frame = 0; frame < 60; ++frame) steps += clock.Advance(c.elapsed);
        EXPECT_EQ(steps, c.stepsIn60Frames) << c.elapsed;
        EXPECT_NEAR(clock.now, steps / 60.0, 1e-9) << c.elapsed;
    }
}

TEST(App, TheSeedAloneDecidesTheDraws) {
    const auto draws = [](std::uint64_t seed) {
        const TestApp app({.seed = seed});
        std::vector<int> drawn(40);
        // The upper bound is exclusive, so the draws are 3, 4 or 5.
        for (int& draw : drawn) draw = Random::Range(3, 6);
        return drawn;
    };
    EXPECT_EQ(draws(5), draws(5));
    EXPECT_NE(draws(5), draws(6));
    EXPECT_THAT(draws(5), testing::Each(testing::AnyOf(3, 4, 5)));
}

TEST(Dispatcher, RunsWorkOnTheMainThreadAndDropsItAfterQuit) {
    std::vector<std::thread::id> ranOn;
    const auto work = [&] { ranOn.push_back(std::this_thread::get_id()); };
    std::optional<TestApp> app(std::in_place);
    const Dispatcher dispatcher = Dispatcher::Main();
    // The join makes sure that the work is queued before the steps. Two steps must run it once,
    // and the post after the reset must add nothing, so one id remains.
    std::thread([&] { dispatcher.Post(work); }).join();
    app->Step(2);
    app.reset();
    dispatcher.Post(work);
    EXPECT_THAT(ranOn, testing::ElementsAre(std::this_thread::get_id()));
}

}  // namespace
}  // namespace saltpaw
