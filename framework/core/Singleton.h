#pragma once

// The bases through which managers are reached. Each instance belongs to the running app, and only its main thread
// asks for one.

#include <string>

#include "engine/app/PerApp.h"
#include "engine/core/Names.h"
#include "engine/scene/World.h"

namespace saltpaw {

/// Whether the object belongs to a scene in earnest, and is not something that a tool has hidden there.
bool IsRegularSceneObject(const SceneObject& object);

namespace detail {
void ReportSingletonGone(const std::type_info& type);
void ReportSingletonMissing(const std::type_info& type);
}  // namespace detail

/// A plain manager, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return PerApp<T>(); }
};

/// A manager that is a component in the scene. It is found, never made.
template <class T>
class SceneSingleton : public Component {
public:
    /// Null, with a message in the log, when the scene has none or the app has begun to quit.
    static T* Instance() {
        State& state = PerApp<State>();
        if (state.m_ShuttingDown) {
            detail::ReportSingletonGone(typeid(T));
            return nullptr;
        }
        if (!state.m_Instance) state.m_Instance = Search();
        return state.m_Instance;
    }

protected:
    /// A manager that replaces this goes on answering while the app quits.
    void OnAppQuit() override { PerApp<State>().m_ShuttingDown = true; }
    void OnDestroy() override { PerApp<State>().m_Instance = nullptr; }

private:
    struct State {
        Ref<T> m_Instance;
        bool m_ShuttingDown = false;
    };

    static T* Search() {
        if (T* active = World::Current().FindFirst<T>()) return active;
        for (T* candidate : World::Current().FindAll<T>(saltpaw::Search::All)) {
            if (IsRegularSceneObject(candidate->Object())) return candidate;
        }
        detail::ReportSingletonMissing(typeid(T));
        return nullptr;
    }
};

/// The world's first T or, failing that, a new one on an object of this name; either way it then outlives scene loads.
template <class T>
T& FindOrMakeKept(std::string name) {
    World& world = World::Current();
    T* found = world.FindFirst<T>();
    T& kept = found ? *found : SceneObject::Create(std::move(name)).AddComponent<T>();
    world.KeepAcrossScenes(kept.Object());
    return kept;
}

namespace KestrovFramework::Common {

template <class T>
using Singleton = saltpaw::Singleton<T>;

/// A manager component that is found or, failing that, made; either way it outlives scene loads.
template <class T>
class SceneSingleton : public Component {
public:
    static T* Instance() {
        Ref<T>& instance = PerApp<State>()._instance;
        if (!instance) instance = FindOrMakeKept<T>(FullTypeName(typeid(T)) + " (Singleton)");
        return instance;
    }

private:
    struct State {
        Ref<T> _instance;
    };
};

}  // namespace KestrovFramework::Common
}  // namespace saltpaw
