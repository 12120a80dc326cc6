// The shipped game, played by the playtest's players.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "engine/storage/Files.h"
#include "framework/data/StorageSettings.h"
#include "game/data/save/SaveFormat.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestData.h"
#include "tools/playtest/players/Playtest.h"

namespace saltpaw {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Optional;

constexpr double kMinute = 60;

// Leaves the folder as the player left it, so calls that share a folder play on from one another's
// save. The checks do not stop the test, and the report comes back even when one has failed.
PlaytestReport Play(PlayerKind player, int seed, double minutes, const TempFolder& folder) {
    const PlaytestReport report = RunPlaytest(
        {.player = player, .seed = static_cast<std::uint64_t>(seed), .minutes = minutes, .dataDir = folder.Path()});
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_FALSE(report.gotStuck);
    return report;
}

std::string SaveIn(const TempFolder& folder) {
    // Named no data folder, this app makes one of its own and leaves the save in `folder` alone.
    const TestApp app;
    return SaveFormat::Decode(ReadFile(folder.Path() + "/data").value(), StorageSettings::Current().savePassword);
}

TEST(WholeGame, KeepsThePace) {
    // The temporary folder lives until the end of this whole statement, and so outlasts the play.
    const PlaytestReport report = Play(PlayerKind::Goal, 1, 90, TempFolder());
    EXPECT_THAT(report.tutorialDone, Optional(AllOf(Ge(4 * kMinute), Le(8 * kMinute))));
    EXPECT_THAT(report.firstHire, Optional(Le(12 * kMinute)));
    EXPECT_THAT(report.allUnlocked, Optional(AllOf(Ge(45 * kMinute), Le(90 * kMinute))));
    EXPECT_LT(report.longestWithoutPurchase, 5 * kMinute);
}

TEST(WholeGame, AMonkeyCannotBreakABusyRestaurant) {
    const TempFolder folder;
    Play(PlayerKind::Goal, 2, 30, folder);
    // The three monkeys follow one another on the same save, five minutes each, so each inherits
    // the mess of those before it.
    for (const int seed : {1, 2, 3}) Play(PlayerKind::Monkey, seed, 5, folder);
    EXPECT_GT(Play(PlayerKind::Goal, 2, 5, folder).dishesServed, 0);
}

/// The parameter is how many seconds of the tutorial have been played well when the monkey takes over.
using AfterAMonkey = testing::TestWithParam<int>;

TEST_P(AfterAMonkey, TheTutorialCanStillBeFinished) {
    const TempFolder folder;
    const int seed = GetParam();
    // The parameter is in seconds and `Play` takes minutes: 110 becomes about 1.83. At 0 nobody
    // plays first, and the monkey starts in an empty folder.
    if (GetParam() > 0) Play(PlayerKind::Goal, seed, GetParam() / kMinute, folder);
    Play(PlayerKind::Monkey, seed, 3, folder);
    // Asks only whether there is a time at all, not which.
    EXPECT_TRUE(Play(PlayerKind::Goal, seed, 8, folder).tutorialDone);
}

INSTANTIATE_TEST_SUITE_P(Playtest, AfterAMonkey, testing::Values(0, 60, 110, 180), testing::PrintToStringParamName());

TEST(Playtest, TheSameSeedGivesTheSameSave) {
    const auto saveAfter = [](int seed) {
        const TempFolder folder;
        Play(PlayerKind::Goal, seed, 6, folder);
        Play(PlayerKind::Monkey, seed, 1, folder);
        return SaveIn(folder);
    };
    const std::string first = saveAfter(7);
    // Another seed must give another save, else the equality below would also hold for saves that
    // ignore the play. It runs between the two runs of seed 7, so state left over in the process
    // would show up as well.
    EXPECT_NE(saveAfter(8), first);
    EXPECT_EQ(saveAfter(7), first);
}

TEST(Playtest, RecordsTheSameMixOnEveryRun) {
    const TempFolder folder;
    const auto record = [&](const std::string& name) {
        const TempFolder data;
        const std::string file = folder.Path() + "/" + name + ".wav";
        const PlaytestReport report = RunPlaytest({.minutes = 0.5, .dataDir = data.Path(), .soundFile = file});
        EXPECT_NEAR(report.recordedSeconds, 30, 0.05);
        // The deck's music starts, then the cat dives, and the sea's takes over.
        const auto started = [&](std::string_view clip) {
            const auto tally = std::ranges::find(report.sounds, clip, &SoundTally::clip);
            // A clip that is not in the report gives -1, which differs from one listed with 0
            // starts.
            return tally == report.sounds.end() ? -1 : tally->started;
        };
        EXPECT_EQ(started("Bgm_Tycoon_1"), 1);
        EXPECT_EQ(started("Bgm_Diving_1"), 1);
        return ReadFile(file).value();
    };
    const Bytes mix = record("first");
    EXPECT_EQ(record("second"), mix);

    constexpr std::size_t kHeader = 44;
    // The header, then 30 seconds of 44100 frames with 4 bytes each, two 16-bit channels: 5292000
    // bytes of sound.
    ASSERT_GE(mix.size(), kHeader + 30 * 44100 * 4);
    int loudest = 0;
    for (std::size_t i = kHeader; i + 1 < mix.size(); i += 2) {
        // WAV samples are stored low byte first: 0x34, 0x12 reads as 0x1234. The cast turns values
        // from 0x8000 up into negative ones.
        const auto sample = static_cast<std::int16_t>(mix[i] | mix[i + 1] << 8);
        // As an `int`, -32768 has a positive counterpart, which 16 bits could not hold.
        loudest = std::max(loudest, std::abs(int{sample}));
    }
    EXPECT_GT(loudest, 32768 / 10);      // Louder than -20 dBFS at its peak,
    EXPECT_LT(loudest, 32768 * 9 / 10);  // and 1 dB short of full scale.
}

}  // namespace
}  // namespace saltpaw
