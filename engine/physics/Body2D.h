#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Marks an object as something that moves about: its colliders, and those below it, meet the colliders of other bodies
/// and of the scenery. No force ever moves it, and nothing stops it; staying out of walls is the `NavAgent`'s work.
///
///     Body2D: {continuous: true}
class Body2D final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its object's world position.
    Vec2 Position() const { return GetTransform().Position2D(); }
    void SetPosition(Vec2 position) { GetTransform().SetPosition2D(position); }

    /// For shots: it also meets what it passed between two physics steps. Place it before its collider goes on.
    bool continuous = false;
};

}  // namespace saltpaw
