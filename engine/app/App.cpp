/*
 * Builds the per-app objects, drives them frame by frame and takes them down. Step advances the
 * clock, then runs the handlers registered for each phase in between the world's callbacks and the
 * scheduler's two steps. Quit does its work once, called directly or by the destructor, and Step
 * does nothing from then on.
 */
#include "engine/app/App.h"

#include <filesystem>
#include <utility>

#include "engine/EngineComponents.h"
#include "engine/app/Dispatcher.h"
#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/tasks/Scheduler.h"

namespace saltpaw {
namespace {

struct RunningApp {
    App* app = nullptr;
};

std::string ContentBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

}  // namespace

App::App(AppOptions options) : _options(std::move(options)), _data(std::make_unique<DataFolder>(_options.dataDir)) {
    if (_options.contentDir.empty()) _options.contentDir = ContentBesideProgram();
    // Kept first, so that Current() already answers while the objects below are built; the store
    // clears newest first, so it also goes last.
    PerApp<RunningApp>().app = this;
    PerApp<Clock>();
    PerApp<RandomSource>() = RandomSource(_options.seed);
    Screen::Current().SetResolution(_options.screenWidth, _options.screenHeight);
    PerApp<Dispatcher>();
    PerApp<Scheduler>();
    PerApp<World>();
    RegisterEngineComponents(ComponentRegistry::Current());
    if (_options.draw) PerApp<Graphics>();
}

App::~App() {
    Quit();
    // Members die in reverse order, so _phases would go before _store. Clearing here lets the kept
    // objects go while _phases and _data still exist.
    _store.Clear();
}

App& App::Current() {
    return *PerApp<RunningApp>().app;
}

void App::Step(double elapsed) {
    if (_isQuitting) return;
    Clock& clock = PerApp<Clock>();
    World& world = PerApp<World>();
    Scheduler& scheduler = PerApp<Scheduler>();

    const int physicsSteps = clock.Advance(elapsed);
    PerApp<Dispatcher>().RunPosted();
    Input::Current().BeginFrame();
    Run(FramePhase::Input);

    clock.inPhysicsStep = true;
    for (int step = 0; step < physicsSteps; ++step) {
        world.PhysicsStep();
        Run(FramePhase::AgentClamp);
        Run(FramePhase::Triggers);
    }
    clock.inPhysicsStep = false;

    world.Update();
    scheduler.Run(TaskStep::Update);
    Run(FramePhase::Tweens);
    Run(FramePhase::Agents);
    Run(FramePhase::Animators);
    Run(FramePhase::Particles);
    world.LateUpdate();
    scheduler.Run(TaskStep::Last);
    Run(FramePhase::UiLayout);
    // Objects due for destruction go after the last tasks and the layout, but before sound and
    // drawing.
    world.FlushDestruction();
    Run(FramePhase::Audio);
    if (_options.draw) Run(FramePhase::Draw);
}

void App::OnPhase(FramePhase phase, Handler<> system) {
    _phases[static_cast<std::size_t>(phase)].Add(std::move(system));
}

void App::Run(FramePhase phase) {
    // An exception that gets out of the handlers is logged here, and the frame carries on with its
    // next phase.
    Log::Guarded(_phases[static_cast<std::size_t>(phase)]);
}

void App::SetFocused(bool isFocused) {
    if (std::exchange(_isFocused, isFocused) == isFocused) return;
    PerApp<World>().TellFocus(isFocused);
    Run(FramePhase::FocusOrPause);
}

void App::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    PerApp<World>().TellPause(isPaused);
    Run(FramePhase::FocusOrPause);
}

void App::RequestQuit(int exitCode) {
    _isQuitRequested = true;
    // Zero never overwrites an earlier failure: requests with 3 and then 0 leave 3.
    if (exitCode != 0) _exitCode = exitCode;
}

void App::Quit() {
    // Set before anybody is told, so a Quit called from one of the callbacks below returns at
    // once.
    if (std::exchange(_isQuitting, true)) return;
    PerApp<World>().TellQuit();
    PerApp<Dispatcher>().Close();
    PerApp<Scheduler>().AbandonAll();
    Run(FramePhase::Shutdown);
    PerApp<World>().DestroyEverything();
    PerApp<Scheduler>().AbandonAll();  // Those that the dying scene started.
}

}  // namespace saltpaw
