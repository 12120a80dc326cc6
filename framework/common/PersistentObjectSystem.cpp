/*
 * Lists the objects that the world was told to keep across scenes, so that they can be destroyed
 * later. Both ways of destroying take an object off the list before they destroy it.
 */
#include "framework/common/PersistentObjectSystem.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace saltpaw::PersistentObjectSystem {
namespace {

struct Registry {
    std::vector<Ref<SceneObject>> persistentObjects;
};

}  // namespace

void AddPersistentObject(SceneObject& object) {
    PerApp<Registry>().persistentObjects.emplace_back(object);
    World::Current().KeepAcrossScenes(object);
}

void DestroyObject(SceneObject& object) {
    auto& objects = PerApp<Registry>().persistentObjects;
    const auto listed = std::ranges::find(objects, &object, &Ref<SceneObject>::Get);
    if (listed == objects.end()) return;
    objects.erase(listed);
    object.Destroy();
}

void DestroyAll() {
    // The list is emptied before the loop, so a call back into this system during a destruction
    // does not disturb the iteration.
    for (SceneObject* object : std::exchange(PerApp<Registry>().persistentObjects, {})) {
        // An entry can be null if its object has gone in the meantime.
        if (object) object->Destroy();
    }
}

}  // namespace saltpaw::PersistentObjectSystem
