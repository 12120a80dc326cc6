/*
 * Replaces one content scene with another in a coroutine, with a flag that turns requests away
 * while a switch is under way. AsyncLoadScene closes the flag and awaits Switch, which unloads the
 * remembered scene, subscribes to the world's load event and loads the new scene. The handler of
 * that event activates the scene, unsubscribes and opens the flag again.
 */
#include "framework/common/SceneLoadSystem.h"

#include "engine/scene/World.h"
#include "framework/common/PersistentObjectSystem.h"

namespace saltpaw {

Task<> SceneLoadSystem::AsyncLoadScene(std::string sceneName, LoadSceneType loadSceneType,
                                       std::function<void()> callback) {
    SceneLoadSystem& system = PerApp<SceneLoadSystem>();
    if (!system._isAbleToLoadScene) co_return;
    // Comes after the check, so that a request that is turned away destroys nothing.
    ReleasePersistentObjects(loadSceneType);
    system._isAbleToLoadScene = false;
    try {
        co_await system.Switch(std::move(sceneName));
    } catch (...) {
        // A failed switch may end without the load event, and the flag would then stay closed and
        // block later requests.
        system.EndSwitch();
        throw;
    }
    if (callback) callback();
}

Task<> SceneLoadSystem::LoadScene(std::string sceneName, LoadSceneType loadSceneType, std::function<void()> callback) {
    return AsyncLoadScene(std::move(sceneName), loadSceneType, std::move(callback));
}

void SceneLoadSystem::UnloadSceneOptions(const std::string& sceneName) {
    World::Current().UnloadSceneAsync(sceneName).Forget();
}

void SceneLoadSystem::ReleasePersistentObjects(LoadSceneType loadSceneType) {
    if (loadSceneType == LoadSceneType::DestroyAndLoadScene) PersistentObjectSystem::DestroyAll();
}

Task<> SceneLoadSystem::Switch(std::string sceneName) {
    World& world = World::Current();
    // Forgotten first, so that after a failure the next switch does not try to unload it again.
    if (const std::string oldScene = std::exchange(_currentScene, {}); !oldScene.empty()) {
        co_await world.UnloadSceneAsync(oldScene);
        OnUnloadScene();
    }
    world.sceneLoaded += {this, &SceneLoadSystem::OnLoadedSceneEvent};
    co_await world.LoadSceneAsync(sceneName);
    _currentScene = std::move(sceneName);
}

void SceneLoadSystem::OnLoadedSceneEvent(Scene& scene) {
    World::Current().SetActiveScene(scene);
    EndSwitch();
}

void SceneLoadSystem::EndSwitch() {
    World::Current().sceneLoaded -= {this, &SceneLoadSystem::OnLoadedSceneEvent};
    _isAbleToLoadScene = true;
}

}  // namespace saltpaw
