#include <gtest/gtest.h>

#include "engine/device/FramePacer.h"

namespace saltpaw {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr Clock::duration kPeriod = 16ms;
const Clock::time_point kStart{};

/// Runs frames that each take `work`, sleeping until the pacer says, and returns when each began.
std::vector<Clock::time_point> RunFrames(FramePacer& pacer, Clock::time_point& now, int frames, Clock::duration work) {
    std::vector<Clock::time_point> starts;
    for (int i = 0; i < frames; ++i) {
        pacer.Begin(now, kPeriod);
        starts.push_back(now);
        now = std::max(now + work, pacer.End(now + work, kPeriod));
    }
    return starts;
}

TEST(FramePacer, KeepsToThePeriodWithoutDriftOrCatchingUp) {
    FramePacer pacer(kStart);
    Clock::time_point now = kStart;
    const auto quick = RunFrames(pacer, now, 3, 5ms);
    EXPECT_EQ(quick, (std::vector{kStart, kStart + 16ms, kStart + 32ms}));

    // A long frame leaves the next due at once, and the one after a whole period later, not sooner.
    const auto slow = RunFrames(pacer, now, 1, 40ms);
    const auto after = RunFrames(pacer, now, 2, 5ms);
    EXPECT_EQ(after, (std::vector{slow[0] + 40ms, slow[0] + 56ms}));
}

TEST(FramePacer, TellsHowLongAFrameTookButNotAPause) {
    FramePacer pacer(kStart);
    EXPECT_EQ(pacer.Begin(kStart + 16ms, kPeriod), 16ms);
    pacer.Resume(kStart + 5s);
    EXPECT_EQ(pacer.Begin(kStart + 5s + 17ms, kPeriod), 17ms);
}

TEST(FramePacer, FindsASlowDeviceOnlyWhenLateFramesPrevail) {
    struct Case {
        Clock::duration work;
        int frames;
        bool isSlow;
    };
    for (const auto& [work, frames, isSlow] : {Case{15ms, 500, false}, Case{16ms, 500, false}, Case{17ms, 500, true},
                                               Case{21ms, FramePacer::kLatenessOfSlowDevice, false},
                                               Case{21ms, FramePacer::kLatenessOfSlowDevice + 2, true}}) {
        FramePacer pacer(kStart);
        Clock::time_point now = kStart;
        RunFrames(pacer, now, frames, work);
        EXPECT_EQ(pacer.IsSlowDevice(), isSlow) << work.count() << " " << frames;
    }

    // A device that keeps up but for a late frame now and then is not slow.
    {
        FramePacer pacer(kStart);
        Clock::time_point now = kStart;
        for (int i = 0; i < 200; ++i) {
            RunFrames(pacer, now, 1, 30ms);
            RunFrames(pacer, now, 2, 10ms);
        }
        EXPECT_FALSE(pacer.IsSlowDevice());
    }

    // Once slow, for good, lest the picture flicker between two sizes.
    FramePacer pacer(kStart);
    Clock::time_point now = kStart;
    RunFrames(pacer, now, 40, 30ms);
    RunFrames(pacer, now, 200, 5ms);
    EXPECT_TRUE(pacer.IsSlowDevice());
}

}  // namespace
}  // namespace saltpaw
