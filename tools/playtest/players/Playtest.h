#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace saltpaw {

enum class PlayerKind { Goal, Monkey };
enum class Sight { Anything, Deck, Sea, Popup };

struct PlaytestOptions {
    PlayerKind player = PlayerKind::Goal;
    std::uint64_t seed = 1;
    double minutes = 10;
    std::string dataDir;
    std::string shotsDir;  ///< No screenshots when empty.
    double secondsBetweenShots = 60;
    Sight shotsOf = Sight::Anything;  ///< No screenshot is taken while something else is on the screen.
    std::optional<int> shotCount;     ///< The run ends once it has taken so many.
    bool tellsPurchases = false;      ///< Prints a line for each.
    std::string soundFile;            ///< Where the mix is recorded, as WAV; the run is silent when empty.
};

/// How often a clip started in a recorded run.
struct SoundTally {
    std::string clip;
    int started = 0;
    int refused = 0;  ///< For want of a free channel.
};

/// Moments are in seconds from the start of the run.
struct PlaytestReport {
    double minutes = 0;
    std::vector<std::string> errors;
    std::optional<double> tutorialDone;
    std::optional<double> firstHire;
    std::optional<double> allUnlocked;
    double longestWithoutPurchase = 0;  ///< Until all is unlocked.
    int dives = 0;
    int dishesServed = 0;
    int gold = 0;
    int pooledObjects = 0;
    int tasks = 0;
    int tweens = 0;
    bool gotStuck = false;
    std::vector<SoundTally> sounds;  ///< Of every clip, when the run was recorded.
    double recordedSeconds = 0;
};

/// Runs the real game on the stepped clock, from whatever save is in the folder, and quits as the game would. The
/// player may look at everything, but acts only through touches, the back button and the app's focus.
PlaytestReport RunPlaytest(const PlaytestOptions& options);

}  // namespace saltpaw
