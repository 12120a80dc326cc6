#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace saltpaw {

struct Scene;

/// Whether a search also looks into objects that are switched off.
enum class Search { Active, All };

/// Marks on objects that tools made for themselves. The engine only keeps them.
namespace HideFlags {
inline constexpr int kNone = 0;
inline constexpr int kHiddenInHierarchy = 1;
inline constexpr int kNotEditable = 8;
inline constexpr int kHiddenAndNeverSaved = 61;
}  // namespace HideFlags

/// A named node of the scene's tree: a transform and its components. The `World` owns it.
class SceneObject final : public Tracked {
public:
    /// An empty, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// An index of `Layers`.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    int GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(int flags) { _hideFlags = flags; }

    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    /// Its own switch, whatever its parents' say.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// The callbacks of everything that this switches on or off run inside the call, parents first.
    void SetActive(bool isActive);

    /// Destroys it with all that is below it, at the end of the frame.
    void Destroy();

    /// On an active object, `OnCreate` and `OnEnable` run inside the call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }

    Component& AddComponent(Component::Maker make);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On itself, then upwards.
    template <class T>
    T* GetComponentInParent() const {
        if (T* own = GetComponent<T>()) return own;
        return _transform.Parent() ? _transform.Parent()->Object().GetComponentInParent<T>() : nullptr;
    }

    /// On itself, then depth first. `Search::Active` skips what is switched off below it, whatever its own state.
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : _transform.Children()) {
            if (search == Search::Active && !child->Object().IsActive()) continue;
            if (T* match = child->Object().GetComponentInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        ForEachInChildren<T>(search, [&](T& match) { found.push_back(&match); });
        return found;
    }

    /// The same walk without the list. `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachInChildren(Search search, Visit&& visit) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const Transform* child : _transform.Children()) {
            if (search == Search::Active && !child->Object().IsActive()) continue;
            child->Object().template ForEachInChildren<T>(search, visit);
        }
    }

private:
    friend class World;

    mutable Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    Scene* _scene;
    std::size_t _slot = 0;
    int _layer = 0;
    int _hideFlags = HideFlags::kNone;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
};

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

/// Copies an object, from a template or from the scene, with all that is below it and with its local pose. References
/// inside the tree lead to their copies. The copy goes under `parent`, or to the root of the active scene.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

/// The same, but the copy is switched off, so none of its callbacks has run yet.
SceneObject& InstantiateInactive(const SceneObject& original, Transform* parent = nullptr);

/// The component of `copy` that stands where `original` stands on its own object.
Component& Counterpart(const Component& original, const SceneObject& copy);

/// Copies the component's whole object, and gives the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    return static_cast<T&>(Counterpart(original, Instantiate(original.Object(), parent)));
}

}  // namespace saltpaw
