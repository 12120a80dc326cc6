/*
 * Starts the game, steps it for the player and gathers the report. Notes are taken inside the
 * app's step, in the audio phase, by comparing the save and the screen with what the previous
 * notes held. They can also end the run, by asking the app to quit or marking the player as stuck:
 * the next `Step` then throws `Over`, and `Finish` adds the closing counts.
 */
#include "tools/playtest/players/Session.h"

#include <filesystem>

#include "engine/app/Time.h"
#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Graphics.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/shell/Game.h"
#include "game/tycoon/popups/AwningPopup.h"
#include "game/view/UIManager.h"
#include "tools/playtest/players/Glance.h"

namespace saltpaw {

namespace {

// Holds while `NeedMoreFish` is the last lesson and the values run from 0 without gaps.
constexpr int kLessonCount = static_cast<int>(TutorialGroupType::NeedMoreFish) + 1;
constexpr double kPatience = 8 * 60;

int Sum(const auto& map, auto valueOf) {
    int sum = 0;
    for (const auto& [key, value] : map) sum += valueOf(value);
    return sum;
}

int LevelsBought(const auto& levels) {
    // Level 1 is where everything starts, so levels 1, 3 and 2 make 0 + 2 + 1 = 3 purchases.
    return Sum(levels, [](int level) { return level - 1; });
}

void NoteFirst(std::optional<double>& moment, bool hasHappened, double now) {
    if (hasHappened && !moment) moment = now;
}

bool IsOnScreen(Sight sight) {
    if (sight == Sight::Anything) return true;
    if (!Glance::IsPlaying()) return false;
    // An open popup decides the matter: deck and sea do not count as seen behind it.
    if (UIManager::Instance()->Object().GetComponentInChildren<AwningPopup>()) return sight == Sight::Popup;
    return sight == (Glance::IsDiving() ? Sight::Sea : Sight::Deck);
}

}  // namespace

// The listener is built before the app, so that errors logged during the app's construction are
// noted too.
Session::Session(const PlaytestOptions& options)
    : _options(options),
      _listener([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error) _report.errors.emplace_back(message);
      }),
      _recording(options.soundFile.empty() ? nullptr : std::make_unique<SoundRecording>(options.soundFile)),
      _app({.dataDir = options.dataDir, .seed = options.seed, .sound = _recording != nullptr}) {
    if (!options.shotsDir.empty()) std::filesystem::create_directories(options.shotsDir);
    _app.OnPhase(FramePhase::Audio, {this, &Session::TakeNotes});
    // Attaching needs the speaker that the app has opened, and must come before the game starts or
    // its first clips would be missed.
    if (_recording) _recording->Attach();
    StartGame();
}

void Session::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Tested before the frame, so the frame that brings the end is still complete, notes and
        // sound included.
        if (Time::UnscaledNow() >= _options.minutes * 60 || _report.gotStuck || _app.IsQuitRequested()) throw Over();
        _app.Step();
        if (_recording) _recording->Follow(Time::UnscaledNow());
    }
}

void Session::TakeNotes() {
    const double now = Time::UnscaledNow();
    if (!_options.shotsDir.empty() && now >= _nextShot) TakeShot(now);
    if (!Glance::IsPlaying()) return;

    // The exchange yields the old state and `&&` then reads the new one, so this adds 1 just on
    // the change from not diving to diving.
    _report.dives += !std::exchange(_wasDiving, Glance::IsDiving()) && _wasDiving;
    // Each meal leaves one dirty chair.
    const int dirtyChairs = Sum(Glance::Save().ongoingData.dirtiedTables, std::identity());
    // The first count is a baseline, as a loaded save may hold dirty chairs already. Cleaning adds
    // nothing: counts of 2, 5 and 4 give 3 dishes, then 0.
    if (_dirtyChairs >= 0) _report.dishesServed += std::max(dirtyChairs - _dirtyChairs, 0);
    _dirtyChairs = dirtyChairs;
    NoteProgress(now);
}

void Session::TakeShot(double now) {
    // The slot is used up even when the wrong thing is on the screen. Counting from the planned
    // moment, not from `now`, keeps the spacing from drifting.
    _nextShot += _options.secondsBetweenShots;
    if (!IsOnScreen(_options.shotsOf)) return;
    // Padding with zeros makes the names sort by time: 65.5 seconds becomes 00065.50.png.
    Graphics::Current().Screenshot().SavePng(fmt::format("{}/{:08.2f}.png", _options.shotsDir, now));
    // An empty `shotCount` equals no number, so without a limit the run goes on.
    if (++_shotCount == _options.shotCount) _app.RequestQuit();
}

void Session::NoteProgress(double now) {
    const LocalData& save = Glance::Save();
    const std::vector<int>& structures = save.ongoingData.unlockStructurs;
    const int hired = LevelsBought(save.upgradeData.hrUpgrades);
    const int upgraded = LevelsBought(save.upgradeData.upgradeLevels);
    const int purchases = static_cast<int>(structures.size()) + hired + upgraded;
    const int lessons =
        Sum(save.tutorialData.tutorialStates, [](TutorialState state) { return state == TutorialState::End; });

    // Updated before `_lastPurchase` moves, so the wait that ends in this frame is counted in
    // full.
    if (!_report.allUnlocked)
        _report.longestWithoutPurchase = std::max(_report.longestWithoutPurchase, now - _lastPurchase);
    // `_purchases` starts at -1, so the first notes count as a change and start the clock there,
    // whatever the save holds.
    if (std::exchange(_purchases, purchases) != purchases) {
        _lastPurchase = now;
        if (_options.tellsPurchases) {
            fmt::print(
                "{:5.1f} min: {} structures (the last {}), {} staff levels, {} upgrades, {} dives, {} dishes, {} "
                "gold\n",
                now / 60, structures.size(), structures.empty() ? 0 : structures.back(), hired, upgraded, _report.dives,
                _report.dishesServed, Glance::Gold());
        }
    }
    if (std::exchange(_lessons, lessons) != lessons) _lastLesson = now;
    if (std::exchange(_report.gold, Glance::Gold()) < _report.gold) _lastEarning = now;

    NoteFirst(_report.tutorialDone, lessons >= kLessonCount, now);
    NoteFirst(_report.firstHire, hired > 0, now);
    NoteFirst(_report.allUnlocked, structures.size() == GetData<StructureDatatable>::FindAll().size(), now);
    // Lessons count as progress until the tutorial is done, and earnings after that. With the last
    // lesson at 100 s, the player is stuck once the time passes 580 s.
    const double lastProgress = _report.tutorialDone ? _lastEarning : _lastLesson;
    _report.gotStuck = _options.player == PlayerKind::Goal && now - lastProgress > kPatience;
}

PlaytestReport Session::Finish() {
    _report.minutes = Time::UnscaledNow() / 60;
    _report.pooledObjects = static_cast<int>(World::Current().FindAll<RecycleObject>(Search::All).size());
    _report.tasks = static_cast<int>(PerApp<Scheduler>().WaitingCount());
    _report.tweens = static_cast<int>(Tween::ActiveCount());
    if (_recording) {
        // Walks the catalogue rather than the tallies, so a clip that never started is listed with
        // zeros.
        for (const AssetLocation& clip : Catalogue::Locations<AudioClip>()) {
            const auto tally = _recording->Tallies().find(clip.key);
            _report.sounds.push_back({.clip = clip.key});
            if (tally == _recording->Tallies().end()) continue;
            _report.sounds.back().started = tally->second.started;
            _report.sounds.back().refused = tally->second.refused;
        }
        _report.recordedSeconds = _recording->Seconds();
    }
    // Comes last because the counts above are taken from the running app.
    _app.Quit();
    return _report;
}

}  // namespace saltpaw
