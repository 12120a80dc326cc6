#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace saltpaw {

struct Scene;

enum class LoadSceneType {
    None,
    LoadScene,
    DestroyAndLoadScene,  ///< Destroys the persistent objects first.
};

/// Switches between content scenes, one switch at a time. It only ever unloads the scene that it loaded last.
class SceneLoadSystem {
public:
    /// Unloads the last scene, loads this one and makes it the active one. During another switch it does nothing, and
    /// `callback` is not called. A switch that fails ends with its error, and the next one may start.
    static Task<> AsyncLoadScene(std::string sceneName, LoadSceneType loadSceneType,
                                 std::function<void()> callback = {});
    static Task<> LoadScene(std::string sceneName, LoadSceneType loadSceneType, std::function<void()> callback = {});

    /// Starts unloading, and does not wait for it.
    static void UnloadSceneOptions(const std::string& sceneName);
    static void ReleasePersistentObjects(LoadSceneType loadSceneType);

private:
    Task<> Switch(std::string sceneName);
    void OnLoadedSceneEvent(Scene& scene);
    void OnUnloadScene() {}
    void EndSwitch();

    std::string _currentScene;
    bool _isAbleToLoadScene = true;
};

}  // namespace saltpaw
