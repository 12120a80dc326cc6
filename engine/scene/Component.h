#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ActiveList.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"

namespace saltpaw {

class Collider2D;
class Fields;
class SceneObject;
class Transform;

/// One behaviour or aspect of a scene object. Include "engine/scene/SceneObject.h" to use one.
///
/// A component is *live* while it is enabled and its object is active in the hierarchy. Any callback may activate,
/// re-parent and destroy anything; what it throws is logged, and play goes on. The constructor only sets defaults: it
/// also runs for the hidden original that a template keeps, and `Object` is not there yet.
class Component : public Tracked {
public:
    using Maker = std::unique_ptr<Component> (*)();

    Component();
    ~Component() override;

    /// Lists the serialised fields; see `Fields`. Only they are loaded and copied.
    virtual void Describe(Fields&) {}

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    const std::string& Name() const;
    bool HasTag(std::string_view tag) const;

    /// The same searches as its object's.
    template <class T>
    T* GetComponent() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsLive() const { return _isLive; }

    /// Whether it is of exactly the class that `make` makes.
    bool IsMadeBy(Maker make) const { return _makeAnother == make; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. On an object that is switched off this is an error, and nothing runs.
    RoutineHandle StartRoutine(Routine routine);

    /// For the physics: a collider of this very object met or left `other`.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    /// Once, when the object first becomes active, inside that call, with all references wired.
    virtual void OnCreate() {}
    /// Whenever it becomes live, inside that call.
    virtual void OnEnable() {}
    /// Once, before its first per-frame callback.
    virtual void OnStart() {}
    /// Whenever it stops being live, also before it is destroyed.
    virtual void OnDisable() {}
    /// At the end of the frame of its destruction, if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// While live: its object, or one above it, has moved to another place in the tree.
    virtual void OnReparent() {}

    /// To every component whose `OnCreate` has run.
    virtual void OnAppFocus(bool /*isFocused*/) {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum Tick { kPhysicsStep, kUpdate, kLateUpdate, kTickCount };

    // Per-frame callbacks, while live. These defaults take the component off the list, so it costs nothing from then
    // on.
    virtual void OnPhysicsStep() { Decline(kPhysicsStep); }
    virtual void OnUpdate() { Decline(kUpdate); }
    virtual void OnLateUpdate() { Decline(kLateUpdate); }

    void Decline(Tick tick);
    void StopRoutines();

    SceneObject* _object = nullptr;
    Transform* _transform = nullptr;
    Maker _makeAnother = nullptr;
    ActiveList<Component>::Entry _startEntry;
    ActiveList<Component>::Entry _tickEntries[kTickCount];
    std::vector<RoutineHandle> _routines;
    bool _wantsTick[kTickCount] = {true, true, true};
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isDying = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace saltpaw
