/*
 * Creates, copies, moves, switches and destroys scene objects, and runs their components'
 * callbacks. A switch in activity first spreads through the tree and pushes the affected
 * components on `_collected`; only then does `VisitCollected` hand them to `Settle`, which
 * compares each component's flags with its switches and calls what is due. A component that goes
 * live for the first time waits in `_starting` until `RunStarts` puts it in the tick lists that
 * `PhysicsStep`, `Update` and `LateUpdate` walk. Destruction goes through `Retire` for the
 * callbacks, then `Delete` for the memory. Callbacks may change the tree again, so `Settle` and
 * `Retire` set their flags before they call.
 */
#include "engine/scene/World.h"

#include <unordered_map>

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/core/Names.h"
#include "engine/scene/Template.h"

namespace saltpaw {
namespace {

/// Runs one of a component's callbacks. Every component's callbacks are caught here, so what one throws is logged as
/// coming from the component's class and that callback, and the same text from two classes is told apart.
template <class Call>
void Run(const Component& component, std::string_view callback, Call call) {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), FullTypeName(typeid(component)) + "." + std::string(callback));
    }
}

}  // namespace

/// Copies a tree in two passes: the objects and bare components first, so that the fields can then refer to any of
/// them.
class World::Copier final : public CopyMap {
public:
    explicit Copier(World& world) : _world(world) {}

    SceneObject& Run(const SceneObject& original, Transform* parent, Scene& scene) {
        // Built among the originals, where nothing wakes, and where `parent` is out of the way even if it is in the
        // tree.
        SceneObject& copy = CopyTree(original, nullptr);
        Fields::Copying copying{*this, {}};
        for (const auto& [source, target] : _components) Fields::Copy(*source, *target, copying);
        // Keeps the copy asleep even under an active parent until it is switched on. `LoadScene`
        // takes the children out of it instead.
        copy._isActive = false;
        _world.Move(copy, parent, parent ? parent->Object().GetScene() : scene);
        return copy;
    }

    Tracked* CopyOf(const Tracked& original) const override {
        // Null means that the object lies outside the copied tree.
        const auto found = _copies.find(&original);
        return found == _copies.end() ? nullptr : found->second;
    }

private:
    SceneObject& CopyTree(const SceneObject& original, Transform* parent) {
        SceneObject& copy = _world.Create(original._name, parent, _world._originals);
        copy._tag = original._tag;
        copy._layer = original._layer;
        copy._hideFlags = original._hideFlags;
        copy._isActive = original._isActive;
        copy._transform.SetLocalPosition(original._transform.LocalPosition());
        copy._transform.SetLocalRotation(original._transform.LocalRotation());
        copy._transform.SetLocalScale(original._transform.LocalScale());
        // A field may refer to an object, its transform or a component, so each of them gets its
        // own entry.
        _copies.emplace(&original, &copy);
        _copies.emplace(&original._transform, &copy._transform);

        for (const auto& source : original._components) {
            Component& target = copy.AddComponent(source->_makeAnother);
            target._isEnabled = source->_isEnabled;
            _copies.emplace(source.get(), &target);
            _components.emplace_back(source.get(), &target);
        }
        for (const Transform* child : original._transform.Children()) CopyTree(child->Object(), &copy._transform);
        return copy;
    }

    World& _world;
    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

World::World() : _scenes{Scene{.name = "Persistent"}}, _activeScene(&_scenes.front()) {}

Scene& World::LoadScene(const std::string& name) {
    // Looked up before the scene is added, so a missing template leaves the list of scenes as it
    // was.
    const Template& source = Catalogue::Get<Template>("Scenes/" + name);
    Scene& scene = _scenes.emplace_back(Scene{.name = name});
    // The persistent scene is always in the list, so a size of 2 means this is the only other one.
    // It becomes the active scene; those loaded on top of it do not.
    if (_scenes.size() == 2) _activeScene = &scene;

    // All roots are in place before the first of them wakes, so each can find the others.
    SceneObject& holder = Copy(source.Root(), nullptr, scene);
    // A copy of the list, because each `Move` below takes a root out of the holder's own. The
    // holder has to be empty when it is destroyed, since `Delete` takes children along.
    const std::vector<Transform*> roots = holder._transform.Children();
    for (Transform* root : roots) Move(root->Object(), nullptr, scene);
    DestroyNow(holder);
    const std::size_t first = _collected.size();
    for (Transform* root : roots) SpreadActivity(root->Object());
    VisitCollected(first, [this](Component& component) { Settle(component); });

    // Listeners run after the OnCreate and OnEnable calls of the new objects, while OnStart is
    // still to come from `RunStarts`.
    sceneLoaded(scene);
    return scene;
}

// The name is taken by value because it is needed after the suspension, when a caller's string may
// be gone.
Task<> World::LoadSceneAsync(std::string name) {
    co_await NextFrame();
    LoadScene(name);
}

Task<> World::UnloadSceneAsync(std::string name) {
    if (!FindScene(name)) throw std::runtime_error("the scene \"" + name + "\" is not loaded");
    // The scene is looked up again after each frame, since it may have been removed during the
    // wait. Roots that callbacks added in the meantime get another round.
    while (Scene* scene = FindScene(name)) {
        // Done before the removal, so that `_activeScene` never points to an erased scene.
        if (_activeScene == scene) _activeScene = &_scenes.front();
        if (scene->roots.empty()) {
            _scenes.remove_if([scene](const Scene& loaded) { return &loaded == scene; });
            co_return;
        }
        for (Transform* root : scene->roots) root->Object().Destroy();
        co_await NextFrame();
    }
}

Scene* World::FindScene(std::string_view name) {
    // The search starts at the second scene, so the persistent one cannot be found by name, and so
    // cannot be unloaded.
    const auto found = std::ranges::find(std::next(_scenes.begin()), _scenes.end(), name, &Scene::name);
    return found == _scenes.end() ? nullptr : &*found;
}

void World::KeepAcrossScenes(SceneObject& object) {
    // `Move` alone leaves the local values as they are, which would shift an object that had a
    // parent. `SetParent` keeps the world pose by default.
    object._transform.SetParent(nullptr);
    Move(object, nullptr, _scenes.front());
}

void World::PhysicsStep() {
    // No starts run here: a component whose OnStart is still due is in no tick list yet and misses
    // this step.
    _ticking[Component::kPhysicsStep].ForEach(
        [](Component& c) { Run(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); }); });
}

void World::Update() {
    RunStarts();
    _ticking[Component::kUpdate].ForEach([](Component& c) { Run(c, "OnUpdate", [&] { c.OnUpdate(); }); });
}

void World::LateUpdate() {
    // Components that went live during `Update` get their OnStart here, before their first
    // OnLateUpdate.
    RunStarts();
    _ticking[Component::kLateUpdate].ForEach([](Component& c) { Run(c, "OnLateUpdate", [&] { c.OnLateUpdate(); }); });
}

void World::RunStarts() {
    // An OnStart may bring further components to life, which join the same list, so this goes on
    // until none is left.
    while (!_starting.IsEmpty()) {
        _starting.ForEach([this](Component& component) {
            component._startEntry.Leave();
            // The flag and the ticks come before the callback. If OnStart disables its own
            // component, `Settle` can then take the ticks away again, and enabling it later does
            // not queue a second start.
            component._isStarted = true;
            JoinTicks(component);
            Run(component, "OnStart", [&] { component.OnStart(); });
        });
    }
}

void World::JoinTicks(Component& component) {
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        if (component._wantsTick[tick]) _ticking[tick].Add(component._tickEntries[tick], component);
    }
}

// Parents come before their children, and inactive objects are included; visitors filter for
// themselves.
void World::Collect(const SceneObject& object) {
    for (const auto& component : object._components) _collected.push_back(component.get());
    for (const Transform* child : object._transform.Children()) Collect(child->Object());
}

template <class Visit>
void World::VisitCollected(std::size_t first, Visit visit) {
    // `first` is the size of the stack before the caller pushed its components. A callback may
    // start a walk of its own above `end`: with 0 to 4 being visited here, a nested walk uses 5 to
    // 7 and cuts the stack back to 5. Indices are used because such a push can reallocate the
    // vector.
    const std::size_t end = _collected.size();
    for (std::size_t i = first; i < end; ++i) Log::Guarded([&] { visit(*_collected[i]); });
    _collected.resize(first);
}

template <class Tell>
void World::TellAll(Tell tell) {
    const std::size_t first = _collected.size();
    for (const Scene& scene : _scenes) {
        for (const Transform* root : scene.roots) Collect(root->Object());
    }
    VisitCollected(first, [&](Component& component) {
        // Tested at the visit rather than while collecting, so the answer is current even after
        // earlier callbacks.
        if (component._isCreated) tell(component);
    });
}

void World::TellFocus(bool isFocused) {
    TellAll([=](Component& component) { component.OnAppFocus(isFocused); });
}

void World::TellPause(bool isPaused) {
    TellAll([=](Component& component) { component.OnAppPause(isPaused); });
}

void World::TellQuit() {
    TellAll([](Component& component) { component.OnAppQuit(); });
}

SceneObject& World::Create(std::string name, Transform* parent, Scene& rootScene) {
    // `rootScene` counts only without a parent; a child is in its parent's scene.
    Scene& scene = parent ? parent->Object().GetScene() : rootScene;
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>(std::move(name), scene));
    object._slot = _objects.size() - 1;
    object._transform._parent = parent;
    object._transform.Siblings().push_back(&object._transform);
    object._isActiveInHierarchy = ShouldBeActive(object);
    return object;
}

SceneObject& World::Copy(const SceneObject& original, Transform* parent, Scene& rootScene) {
    return Copier(*this).Run(original, parent, rootScene);
}

// Only rewires the tree and calls nothing. The activity stays as it was until `AfterMove` or
// `SpreadActivity` brings it up to date.
void World::Move(SceneObject& object, Transform* parent, Scene& scene) {
    Transform& transform = object._transform;
    std::vector<Transform*>& siblings = transform.Siblings();
    siblings.erase(std::ranges::find(siblings, &transform));
    transform._parent = parent;
    transform.MarkStale();

    const auto enterScene = [&scene](const auto& self, SceneObject& entering) -> void {
        entering._scene = &scene;
        for (Transform* child : entering._transform.Children()) self(self, child->Object());
    };
    // A whole tree shares one scene, so when the top is already in the right one, nothing below
    // needs changing. This precedes the next line because `Siblings` must now give the list it
    // joins.
    if (object._scene != &scene) enterScene(enterScene, object);
    transform.Siblings().push_back(&transform);
}

void World::AfterMove(SceneObject& object) {
    // A move that switches the object on or off is told through OnEnable and OnDisable; OnReparent
    // is for trees that stay active.
    if (object._isActiveInHierarchy != ShouldBeActive(object)) return RefreshActivity(object);
    if (!object._isActiveInHierarchy) return;
    const std::size_t first = _collected.size();
    Collect(object);
    VisitCollected(first, [](Component& component) {
        if (component._isLive) component.OnReparent();
    });
}

bool World::ShouldBeActive(const SceneObject& object) const {
    const Transform* parent = object._transform.Parent();
    // Reads the parent's stored state, not its switch, so parents have to be updated before their
    // children.
    return object._isActive && (parent ? parent->Object()._isActiveInHierarchy : object._scene != &_originals);
}

void World::RefreshActivity(SceneObject& object) {
    // The whole tree knows its new state before the first callback looks at it.
    const std::size_t first = _collected.size();
    SpreadActivity(object);
    VisitCollected(first, [this](Component& component) { Settle(component); });
}

void World::SpreadActivity(SceneObject& object) {
    const bool isActive = ShouldBeActive(object);
    // Children depend only on this state and their own switches, so if it stays the same, so does
    // all below. An object switched off under a parent that wakes ends the walk here.
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : object._components) {
        if (!isActive) component->StopRoutines();
        _collected.push_back(component.get());
    }
    for (Transform* child : object._transform.Children()) SpreadActivity(child->Object());
}

void World::Settle(Component& component) {
    // A function, not a value, because OnCreate can deactivate or doom the component, and the
    // second use must see that.
    const auto isAwake = [&] { return component._object->_isActiveInHierarchy && !component._isDying; };
    // The component's own switch is left out, so a disabled component on an active object still
    // gets OnCreate, once.
    if (isAwake() && !std::exchange(component._isCreated, true))
        Run(component, "OnCreate", [&] { component.OnCreate(); });

    const bool isLive = isAwake() && component._isEnabled;
    // If a callback has already settled the component in a nested call, the states agree and
    // nothing is called twice.
    if (std::exchange(component._isLive, isLive) == isLive) return;
    if (!isLive) {
        component._startEntry.Leave();
        for (auto& entry : component._tickEntries) entry.Leave();
        return Run(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // OnStart comes once in a lifetime, so a component that is enabled again goes straight back to
    // its ticks.
    if (component._isStarted) {
        JoinTicks(component);
    } else {
        _starting.Add(component._startEntry, component);
    }
    Run(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Retire(Component& component) {
    // A second call does nothing, so `DestroyEverything` can retire all components and still use
    // `DestroyNow`. With the flag set, `Settle` sees the component as not awake and sends
    // OnDisable if it was live.
    if (std::exchange(component._isDying, true)) return;
    Settle(component);
    if (component._isCreated) Run(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::FlushDestruction() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The batch is taken out first, so that callbacks can doom more without disturbing this
        // loop; the outer loop picks those up.
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            Component* component = doomed;
            // Null when it has been deleted already, for example because it was doomed twice.
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->_object->_components, [=](const auto& owned) { return owned.get() == component; });
        }
        for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {})) {
            if (doomed) DestroyNow(*doomed);
        }
    }
}

void World::DestroyNow(SceneObject& object) {
    object.SetActive(false);
    const std::size_t first = _collected.size();
    Collect(object);
    VisitCollected(first, [&](Component& component) {
        // An earlier callback may have taken it to safety.
        if (component._transform->IsChildOf(object._transform)) Retire(component);
    });
    // The list is asked for only now, since a callback may have moved the object.
    std::erase(object._transform.Siblings(), &object._transform);
    Delete(object);
}

void World::Delete(SceneObject& object) {
    for (Transform* child : std::exchange(object._transform._children, {})) Delete(child->Object());
    // Read after the children are gone, because deleting them can move this object to another
    // slot.
    const std::size_t slot = object._slot;
    // The last object fills the gap, so nothing else shifts: of five objects, deleting slot 1 puts
    // the one from slot 4 there and corrects its `_slot`.
    _objects[slot].swap(_objects.back());
    _objects[slot]->_slot = slot;
    // Held until the end of the function, so the destructor runs when `_objects` is consistent
    // again.
    const std::unique_ptr<SceneObject> deleted = std::move(_objects.back());
    _objects.pop_back();
}

void World::DestroyEverything() {
    // Every component hears of its end while all the others still exist.
    TellAll([this](Component& component) { Retire(component); });
    // The last root is looked up anew each time, as `DestroyNow` takes it off the list and its
    // callbacks may change the rest.
    for (Scene& scene : _scenes) {
        while (!scene.roots.empty()) DestroyNow(scene.roots.back()->Object());
    }
    while (!_originals.roots.empty()) DestroyNow(_originals.roots.back()->Object());
}

}  // namespace saltpaw
