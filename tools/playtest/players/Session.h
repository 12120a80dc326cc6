#pragma once

#include <memory>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "tools/playtest/players/Playtest.h"
#include "tools/playtest/players/SoundRecording.h"

namespace saltpaw {

/// One run of the game, and the notes that are taken on it.
class Session {
public:
    /// Thrown out of `Step`, through whatever the player is in the middle of, when the run is to end.
    struct Over {};

    explicit Session(const PlaytestOptions& options);

    void Step(int frames = 1);
    PlaytestReport Finish();

private:
    void TakeNotes();
    void TakeShot(double now);
    void NoteProgress(double now);

    PlaytestOptions _options;
    PlaytestReport _report;
    LogListener _listener;
    std::unique_ptr<SoundRecording> _recording;  ///< Made before the app, whose speaker plays into it.
    App _app;
    double _nextShot = 0;
    int _shotCount = 0;
    double _lastPurchase = 0;
    double _lastEarning = 0;
    double _lastLesson = 0;
    int _purchases = -1;
    int _lessons = 0;
    int _dirtyChairs = -1;
    bool _wasDiving = false;
};

}  // namespace saltpaw
