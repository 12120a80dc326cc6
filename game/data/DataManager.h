#pragma once

#include <optional>

#include "framework/core/Singleton.h"
#include "game/data/save/LocalDatabase.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {

/// Owns the save and decides when it is written: on a phase change, on an unlock, at the end of a tutorial group, once
/// a minute, and when the app is paused, loses focus or quits. It keeps answering while the app quits.
class DataManager final : public SceneSingleton<DataManager> {
public:
    void Initialize();

    /// Saves the state of this moment, unless a tutorial group is playing. The requests of one frame reach the disk as
    /// one write, at its end.
    void SaveData();

    /// Saves also during a tutorial group, and is on the disk when it returns.
    void ForceSaveData();

    /// Writes nothing from now on: for a start-up that has failed half way.
    void StopSaving();

    void OnEnterTycoon() { CoreDB.OnEnterTycoon(); }

    LocalDatabase CoreDB;

private:
    void OnAppFocus(bool isFocused) override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { SaveAndRest(); }
    void OnDestroy() override;

    void OnLeavePhase(const EmptyData&) { SaveData(); }
    void SaveAndRest();
    void StartSaveTimer();
    Task<> SaveTimerTask(CancellationToken token);
    Task<> FlushAtEndOfFrame(CancellationToken token);
    void Flush();

    bool _isInitialized = false;
    std::optional<LocalData> _unwritten;
    CancellationSource _tokenSource;
    CancellationSource _flushing;
};

/// The loaded save.
inline LocalDatabase& CoreDB() {
    return Ref(DataManager::Instance())->CoreDB;
}

}  // namespace saltpaw
