#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Fields;

/// One seat of a guest table.
struct PointData {
    void Describe(Fields& fields);

    Ref<Transform> cuisinePoint;   ///< Where the dish stands.
    Ref<SceneObject> dirtyObject;  ///< Shown while the seat is dirty.
    Ref<Transform> chairPoint;     ///< Where the customer sits. It stands for the seat everywhere.
};

}  // namespace saltpaw
