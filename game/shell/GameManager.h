#pragma once

#include "framework/core/Singleton.h"
#include "framework/ui/UIStackSystem.h"

namespace saltpaw {

class Camera;

/// The scene's entry point. It starts the game up, and closes the topmost popup when the back button is pressed.
class GameManager final : public SceneSingleton<GameManager> {
public:
    float TimeScale() const;
    void SetTimeScale(float scale);

    Ref<Camera> mainCamera;
    UIStackSystem UIStack;

private:
    void OnStart() override;
    void OnUpdate() override;
    Task<> StartUp();
};

}  // namespace saltpaw
