/*
 * Leaves creating, copying, switching and destroying objects to the World, and itself wires new
 * components and matches copied ones.
 */
#include "engine/scene/SceneObject.h"

#include <utility>

#include "engine/scene/World.h"

namespace saltpaw {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    return world.Create(std::move(name), parent, world.ActiveScene());
}

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) World::Current().RefreshActivity(*this);
}

void SceneObject::Destroy() {
    World::Current()._doomedObjects.emplace_back(this);
}

Component& SceneObject::AddComponent(Component::Maker make) {
    Component& component = *_components.emplace_back(make());
    // These must be set before Settle, because the callbacks that run inside it may already ask
    // for the object or its transform.
    component._object = this;
    component._transform = &_transform;
    component._makeAnother = make;
    if (_isActiveInHierarchy) World::Current().Settle(component);
    return component;
}

SceneObject& InstantiateInactive(const SceneObject& original, Transform* parent) {
    World& world = World::Current();
    return world.Copy(original, parent, world.ActiveScene());
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    SceneObject& copy = InstantiateInactive(original, parent);
    // Switching on comes last, when the whole copy stands. The original's own switch counts, not
    // its state in the hierarchy, so a template's root can still give an active copy.
    copy.SetActive(original.IsActive());
    return copy;
}

Component& Counterpart(const Component& original, const SceneObject& copy) {
    const auto& originals = original.Object().Components();
    // Relies on the copy holding its components in the same order: the third here answers to the
    // third there.
    const auto place = std::ranges::find(originals, &original, &std::unique_ptr<Component>::get);
    return *copy.Components()[static_cast<std::size_t>(place - originals.begin())];
}

}  // namespace saltpaw
