#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/app/PerApp.h"
#include "engine/core/Event.h"

namespace saltpaw {

class DataFolder;

struct AppOptions {
    std::string dataDir;     ///< The writable folder of the save and the preferences.
    std::string contentDir;  ///< The packed content; when empty, "content" beside the program.
    std::uint64_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool draw = false;
    bool sound = false;
};

/// The places in a frame where the engine's systems run. With the scene's callbacks and the tasks between them:
///
///     dispatcher, `Input`, for each physics step (OnPhysicsStep, `AgentClamp`, `Triggers`), OnStart, OnUpdate, tasks,
///     `Tweens`, `Agents`, `Animators`, `Particles`, OnLateUpdate, last-step tasks, `UiLayout`, destruction, `Audio`,
///     `Draw`
///
/// `Draw` runs only when the app draws. `FocusOrPause` runs between frames, when the components have heard of a change
/// of either. `Shutdown` runs once, with the end of all tasks, before the scene goes.
enum class FramePhase {
    Input,
    AgentClamp,
    Triggers,
    Tweens,
    Agents,
    Animators,
    Particles,
    UiLayout,
    Audio,
    Draw,
    FocusOrPause,
    Shutdown
};

/// One run of the program: it owns the clock, the random source, the scene, the tasks and the devices, through
/// `PerApp`. The window, the tests and the tools all drive this same class, by calling `Step`.
class App {
public:
    /// Throws when the data folder cannot be made, or another game owns it.
    explicit App(AppOptions options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& Current();

    const AppOptions& Options() const { return _options; }
    DataFolder& Data() const { return *_data; }

    /// Runs one frame that took `elapsed` real seconds.
    void Step(double elapsed = 1.0 / 60);

    /// Has `system` called at that point of every frame. A `PerApp` system calls this from its constructor, so that
    /// what is never used costs nothing.
    void OnPhase(FramePhase phase, Handler<> system);

    void SetFocused(bool isFocused);
    void SetPaused(bool isPaused);
    bool IsFocused() const { return _isFocused; }
    bool IsPaused() const { return _isPaused; }

    /// Asks whoever drives the app to stop after this frame.
    void RequestQuit(int exitCode = 0);
    bool IsQuitRequested() const { return _isQuitRequested; }
    int ExitCode() const { return _exitCode; }

    /// Tells the components, then ends tasks and tweens, then destroys the scene. The destructor does it otherwise.
    void Quit();
    bool IsQuitting() const { return _isQuitting; }

private:
    void Run(FramePhase phase);

    AppOptions _options;
    std::unique_ptr<DataFolder> _data;
    AppStore _store;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Shutdown) + 1> _phases;
    int _exitCode = 0;
    bool _isFocused = true;
    bool _isPaused = false;
    bool _isQuitRequested = false;
    bool _isQuitting = false;
};

}  // namespace saltpaw
