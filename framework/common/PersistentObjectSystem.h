#pragma once

namespace saltpaw {

class SceneObject;

/// The objects that outlive scene switches, until they are destroyed one by one or together.
namespace PersistentObjectSystem {

void AddPersistentObject(SceneObject& object);
/// Leaves alone an object that was never added.
void DestroyObject(SceneObject& object);
void DestroyAll();

}  // namespace PersistentObjectSystem
}  // namespace saltpaw
