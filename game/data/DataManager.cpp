#include "game/data/DataManager.h"

#include "engine/app/App.h"
#include "game/shell/GameManager.h"
#include "game/tutorial/BaseTutorialManager.h"

namespace saltpaw {

namespace {

constexpr double kSaveInterval = 60;

/// The scene's T. While the app quits, each manager stops answering once it has heard of it, in the order of the scene;
/// the save that the quit writes must not depend on that order, so it looks in the scene itself.
template <class T>
T* Present() {
    return App::Current().IsQuitting() ? World::Current().FindFirst<T>() : T::Instance();
}

}  // namespace

void DataManager::Initialize() {
    CoreDB.Initialize();
    _isInitialized = true;
    EventSystem::OnLeavePhase() += {this, &DataManager::OnLeavePhase};
    StartSaveTimer();
}

void DataManager::SaveData() {
    if (!_isInitialized || !Present<GameManager>()) return;
    const BaseTutorialManager* tutorial = Present<BaseTutorialManager>();
    if (!tutorial || tutorial->IsPlayingTutorial()) return;

    // A copy, because a tutorial group may begin before the frame ends, and nothing that it does may be saved yet.
    _unwritten = CoreDB.CoreData();
    if (!_flushing.IsRunning()) FlushAtEndOfFrame(_flushing.Token()).Forget();
}

void DataManager::ForceSaveData() {
    if (!_isInitialized) return;
    _unwritten = CoreDB.CoreData();
    Flush();
}

void DataManager::StopSaving() {
    _isInitialized = false;
    _unwritten.reset();
}

Task<> DataManager::FlushAtEndOfFrame(CancellationToken token) {
    co_await EndOfFrame(token);
    Flush();
}

void DataManager::Flush() {
    _flushing.Cancel();
    if (const std::optional<LocalData> data = std::exchange(_unwritten, std::nullopt)) CoreDB.Write(*data);
}

void DataManager::StartSaveTimer() {
    if (_isInitialized) SaveTimerTask(_tokenSource.Restart()).Forget();
}

Task<> DataManager::SaveTimerTask(CancellationToken token) {
    while (true) {
        co_await UnscaledDelay(kSaveInterval, token);
        SaveData();
    }
}

void DataManager::SaveAndRest() {
    SaveData();
    Flush();
    _tokenSource.Cancel();
}

void DataManager::OnAppFocus(bool isFocused) {
    isFocused ? StartSaveTimer() : SaveAndRest();
}

void DataManager::OnAppPause(bool isPaused) {
    isPaused ? SaveAndRest() : StartSaveTimer();
}

void DataManager::OnDestroy() {
    // Quitting has saved already, while the scene was whole.
    if (!App::Current().IsQuitting()) SaveAndRest();
}

}  // namespace saltpaw
