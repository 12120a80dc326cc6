/*
 * Runs the scene's start-up and its back button. OnStart shares the camera and the popup stack,
 * then launches the phase manager's initialisation without waiting for it.
 */
#include "game/shell/GameManager.h"

#include "engine/app/App.h"
#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/render/Camera.h"
#include "framework/core/TimeScaleControlSystem.h"
#include "framework/ui/BaseUI.h"
#include "game/data/DataManager.h"
#include "game/shell/phases/PhaseManager.h"

namespace saltpaw {

float GameManager::TimeScale() const {
    return TimeScaleControlSystem::TimeScale();
}

void GameManager::SetTimeScale(float scale) {
    TimeScaleControlSystem::SetTimeScale(scale);
}

void GameManager::OnStart() {
    mainCamera = Camera::Main();
    BaseUI::SetUIStack(UIStack);
    StartUp().Forget();
}

void GameManager::OnUpdate() {
    if (Input::Current().BackPressed()) UIStack.Pop();
}

Task<> GameManager::StartUp() {
    // Nobody awaits this task, so a failure has to be handled here or no caller would see it.
    try {
        co_await Ref(PhaseManager::Instance())->Initialize();
    } catch (const std::exception& error) {
        Log::Error("Saltpaw cannot start: {}", error.what());
        // Saving stops before the quit is requested, so a start that failed halfway is not written
        // out. The data manager may not exist yet, hence the test.
        if (DataManager* data = DataManager::Instance()) data->StopSaving();
        App::Current().RequestQuit(EXIT_FAILURE);
    }
}

}  // namespace saltpaw
