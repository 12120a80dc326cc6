#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/PerApp.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

/// A named set of root objects that are loaded and unloaded together.
struct Scene {
    std::string name;
    std::vector<Transform*> roots;
};

/// Owns every scene object, runs the components' callbacks, and destroys what is doomed at the end of the frame.
class World {
public:
    static World& Current() { return PerApp<World>(); }

    World();

    /// Adds the template "Scenes/<name>" beside the scenes that are loaded: its children become the scene's roots.
    /// Throws `ContentError`.
    Scene& LoadScene(const std::string& name);
    /// The same in a later frame.
    Task<> LoadSceneAsync(std::string name);
    /// Destroys the scene's objects, and ends when they are gone. Fails when no such scene is loaded.
    Task<> UnloadSceneAsync(std::string name);
    Scene* FindScene(std::string_view name);

    const std::list<Scene>& Scenes() const { return _scenes; }

    /// Where new root objects go.
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }

    /// Makes the object a root of the scene that is never unloaded.
    void KeepAcrossScenes(SceneObject& object);

    /// Every `T` in the loaded scenes, in hierarchy order. Templates are in no scene.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::Active) const {
        std::vector<T*> found;
        for (const Scene& scene : _scenes) {
            for (const Transform* root : scene.roots) {
                if (search == Search::Active && !root->Object().IsActive()) continue;
                root->Object().ForEachInChildren<T>(search, [&](T& match) { found.push_back(&match); });
            }
        }
        return found;
    }

    template <class T>
    T* FindFirst(Search search = Search::Active) const {
        for (const Scene& scene : _scenes) {
            for (const Transform* root : scene.roots) {
                if (search == Search::Active && !root->Object().IsActive()) continue;
                if (T* match = root->Object().GetComponentInChildren<T>(search)) return match;
            }
        }
        return nullptr;
    }

    /// A root object outside every scene, where nothing is ever active: the original that a template keeps.
    SceneObject& CreateOriginal(std::string name) { return Create(std::move(name), nullptr, _originals); }

    std::size_t ObjectCount() const { return _objects.size(); }

    /// Raised when a scene's objects have been created.
    Event<Scene&> sceneLoaded;

private:
    friend class App;
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend SceneObject& InstantiateInactive(const SceneObject&, Transform*);
    class Copier;

    void PhysicsStep();
    void Update();
    void LateUpdate();
    void FlushDestruction();
    void TellFocus(bool isFocused);
    void TellPause(bool isPaused);
    void TellQuit();
    void DestroyEverything();

    SceneObject& Create(std::string name, Transform* parent, Scene& rootScene);
    SceneObject& Copy(const SceneObject& original, Transform* parent, Scene& rootScene);
    void Move(SceneObject& object, Transform* parent, Scene& scene);
    void AfterMove(SceneObject& object);

    bool ShouldBeActive(const SceneObject& object) const;
    void RefreshActivity(SceneObject& object);
    void SpreadActivity(SceneObject& object);
    /// Brings the component's callbacks up to date with its switches. Safe to call from those callbacks.
    void Settle(Component& component);
    void JoinTicks(Component& component);
    void RunStarts();

    void Collect(const SceneObject& object);
    template <class Visit>
    void VisitCollected(std::size_t first, Visit visit);
    template <class Tell>
    void TellAll(Tell tell);

    void Retire(Component& component);
    void DestroyNow(SceneObject& object);
    void Delete(SceneObject& object);

    ActiveList<Component> _starting;
    ActiveList<Component> _ticking[Component::kTickCount];
    std::list<Scene> _scenes;  ///< The first is never unloaded.
    Scene _originals;
    Scene* _activeScene;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Component*> _collected;  ///< A stack, shared by the walks that callbacks nest inside one another.
};

}  // namespace saltpaw
