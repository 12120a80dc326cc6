/*
 * Covers the small helpers for lists, clock times, signals and stored preferences. Many of the
 * checks fix what happens at an edge: an empty list, a time without a zone, a signal that nobody
 * waits for yet, or a key that was deleted in an earlier run of the app.
 */
#include <gmock/gmock.h>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "framework/common/ExtensionMethods.h"
#include "framework/common/PreferenceHelper.h"
#include "framework/common/TimeHelper.h"
#include "framework/common/WaitForSignal.h"
#include "tests/support/TestApp.h"

namespace saltpaw::KestrovFramework::Common {
namespace {

using namespace ExtensionMethods;
using namespace std::chrono_literals;

TEST(ListHelpers, ReplaceMoveAndPop) {
    std::vector<int> list{0, 1, 22, 1};
    AddOrReplace(list, 333, [](int item) { return item > 9; });
    // The predicate matches the 0, but an item equal to the type's default counts as not found, so
    // 4 is added at the end. The list is then 0, 1, 333, 1, 4, and MoveToEnd takes only the first
    // 1.
    AddOrReplace(list, 4, [](int item) { return item == 0; });
    MoveToEnd(list, 1);
    EXPECT_EQ(ToCommaString(list), "0,333,1,4,1");
    EXPECT_THROW(MoveToEnd(list, 9), std::invalid_argument);

    list = {7, 8};
    EXPECT_EQ(PopBack(list), 8);
    EXPECT_EQ(PopFront(list), 7);
    // Popping from an empty list gives the default value, while picking a random element throws,
    // with its own message for a list and for a span.
    EXPECT_EQ(PopFront(list), 0);
    EXPECT_EQ(PopBack(list), 0);
    EXPECT_THAT([&] { GetRandomElement(list); },
                testing::ThrowsMessage<std::invalid_argument>("리스트가 비어 있습니다."));
    EXPECT_THAT([&] { GetRandomElement(std::span(list)); },
                testing::ThrowsMessage<std::invalid_argument>("배열이 비어 있습니다."));
}

TEST(ListHelpers, AShuffledListIsEqualOnlyOutOfOrderWhichSortsIt) {
    std::vector<int> sorted(40);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> shuffled = sorted;
    Shuffle(shuffled);
    EXPECT_FALSE(DeepEquals(shuffled, sorted, true));
    // Comparing without regard to order sorts the first list in place, as the next line shows. A
    // caller who still needs the order has to pass a copy.
    EXPECT_TRUE(DeepEquals(shuffled, sorted, false));
    EXPECT_EQ(shuffled, sorted);
}

TEST(TimeHelpers, ShowAClockWithoutDays) {
    // The full day is dropped: 25 hours show as 01. The flag only chooses the spaced form.
    EXPECT_EQ(TimeHelper::GetHHMMSS(25h + 3min + 4s, false), "01:03:04");
    EXPECT_EQ(TimeHelper::GetHHMMSS(25h + 3min + 4s, true), "01 : 03 : 04");
}

TEST(TimeHelpers, TakeAnUnmarkedTimeAsLocal) {
    constexpr std::int64_t kMoment = 1'700'000'000'123;
    // The result holds the UTC reading but isn't marked as universal, so converting it back treats
    // it as local time.
    DateTime time = TimeHelper::LongToDateTime(kMoment);
    EXPECT_EQ(time.reading, std::chrono::local_days(2023y / 11 / 14) + 22h + 13min + 20s + 123ms);
    EXPECT_EQ(TimeHelper::LongToDateTime(0), DateTime{});

    const char* zone = std::getenv("TZ");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const auto oldZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    // POSIX counts zones westwards, so KST-9 is nine hours ahead of UTC and the same reading is a
    // moment nine hours earlier.
    setenv("TZ", "KST-9", 1);
    EXPECT_EQ(TimeHelper::DateTimeToLong(time), kMoment - 9 * 3'600'000);
    time.isUniversal = true;
    EXPECT_EQ(TimeHelper::DateTimeToLong(time), kMoment);
    oldZone ? setenv("TZ", oldZone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(Signals, EachReleasesOneWaiterAlsoALaterOne) {
    TestApp app;
    auto signal = std::make_unique<AwaitForSignal>();
    signal->Signal();
    // The signal came before anyone waited and was kept for the first who does.
    EXPECT_TRUE(signal->TaskWait().IsDone());

    const RoutineHandle first = app.Spawn("{}").AddComponent<Component>().StartRoutine(signal->WaitForSignal::Wait());
    const Task<> second = signal->TaskWait();
    // One signal frees one waiter, in order of arrival: the routine goes on and the task keeps
    // waiting.
    signal->Signal();
    app.Step(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsDone());

    // Destroying the signal cancels whoever still waits, so that nobody hangs forever.
    signal.reset();
    app.Step();
    EXPECT_EQ(second.Status(), TaskStatus::Cancelled);
}

TEST(PreferenceHelpers, KeepAFlagAsANumberAndForgetAKeyForGood) {
    const TempFolder folder;
    const AppOptions options{.dataDir = folder.Path()};
    {
        TestApp app(options);
        PreferenceHelper::SetBool("Seen", true);
    }
    {
        TestApp app(options);
        EXPECT_EQ(PreferenceHelper::GetInt("Seen"), 1);
        EXPECT_TRUE(PreferenceHelper::GetBool("Seen"));
        PreferenceHelper::DeleteKey("Seen");
    }
    TestApp app(options);
    // The fallback shows that the deletion itself was stored too.
    EXPECT_EQ(PreferenceHelper::GetInt("Seen", -1), -1);
}

}  // namespace
}  // namespace saltpaw::KestrovFramework::Common
