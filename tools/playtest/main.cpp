// Plays the real game without a window, and ends with one line of JSON that says how it went.

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/Allocations.h"
#include "tools/playtest/players/Playtest.h"

namespace saltpaw {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kUsage[] =
    "usage: playtest --player goal|monkey --seed N --minutes M --data-dir DIR\n"
    "                [--shots DIR --every SECONDS [--of deck|sea|popup] [--count N]] [--sound FILE.wav]";

// Reads the arguments as pairs of name and value, so a name at the very end without a value is an
// error. The number parsers throw invalid_argument or out_of_range; both are logic_errors, like
// the exceptions thrown here, so one handler in main covers every bad command line. Only
// --data-dir is checked for presence, and a repeated option keeps its last value.
PlaytestOptions ReadOptions(int argc, char** argv) {
    PlaytestOptions options{.tellsPurchases = true};
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 == argc) throw std::invalid_argument(name);
        const std::string value = argv[i + 1];
        // The value is tested in the condition, so an unknown player falls through to the final
        // else and is rejected there. --of works the same way.
        if (name == "--player" && (value == "goal" || value == "monkey")) {
            options.player = value == "goal" ? PlayerKind::Goal : PlayerKind::Monkey;
        } else if (name == "--seed") {
            options.seed = std::stoull(value);
        } else if (name == "--minutes") {
            options.minutes = std::stod(value);
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--shots") {
            options.shotsDir = value;
        } else if (name == "--every") {
            options.secondsBetweenShots = std::stod(value);
        } else if (name == "--of" && (value == "deck" || value == "sea" || value == "popup")) {
            options.shotsOf = value == "deck" ? Sight::Deck : value == "sea" ? Sight::Sea : Sight::Popup;
        } else if (name == "--count") {
            options.shotCount = std::stoi(value);
        } else if (name == "--sound") {
            options.soundFile = value;
        } else {
            throw std::invalid_argument(name);
        }
    }
    if (options.dataDir.empty()) throw std::invalid_argument("--data-dir");
    return options;
}

// Rounds to one decimal, so 12.34 becomes 12.3. A missing value becomes JSON null, which keeps
// "did not happen" apart from 0.
Json Tenths(std::optional<double> value) {
    return value ? Json(std::round(*value * 10) / 10) : Json();
}

// Prints the lines for people first and the JSON summary last, so that a script can take the final
// line alone. The result is the exit code of the process: 0 needs both an empty error list and a
// player that did not get stuck.
int Play(const PlaytestOptions& options) {
    const PlaytestReport report = RunPlaytest(options);
    if (report.gotStuck) fmt::print("The player got stuck.\n");
    fmt::print("{} tasks and {} tweens were running at the end.\n", report.tasks, report.tweens);
    if (!report.sounds.empty()) {
        fmt::print("{:.1f} s of sound were recorded. Each clip started so often (and so often found no channel):\n",
                   report.recordedSeconds);
        for (const SoundTally& sound : report.sounds) {
            fmt::print("  {:24} {:6}", sound.clip, sound.started);
            // The count in brackets appears only for clips that were refused at least once.
            if (sound.refused > 0) fmt::print(" ({})", sound.refused);
            fmt::print("\n");
        }
    }
    // Each inner pair starts with a string, so the library builds an object, and ordered_json
    // prints the keys in the order written here.
    const Json summary = {{"minutes", Tenths(report.minutes)},
                          {"errors", report.errors.size()},
                          {"tutorial_done_s", Tenths(report.tutorialDone)},
                          {"first_hire_s", Tenths(report.firstHire)},
                          {"all_unlocked_s", Tenths(report.allUnlocked)},
                          {"longest_without_purchase_s", Tenths(report.longestWithoutPurchase)},
                          {"dives", report.dives},
                          {"dishes_served", report.dishesServed},
                          {"gold", report.gold},
                          {"pooled_objects", report.pooledObjects},
                          {"rss_mb", Tenths(PeakResidentMegabytes())}};
    fmt::print("{}\n", summary.dump());
    return report.errors.empty() && !report.gotStuck ? 0 : 1;
}

}  // namespace
}  // namespace saltpaw

// Exits with 2 for a bad command line, and with 1 for a failed playtest or an exception during it.
int main(int argc, char** argv) {
    saltpaw::PlaytestOptions options;
    try {
        options = saltpaw::ReadOptions(argc, argv);
    } catch (const std::logic_error&) {
        fmt::print(stderr, "{}\n", saltpaw::kUsage);
        return 2;
    }
    try {
        return saltpaw::Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
