#pragma once

#include <cstdint>

#include "engine/physics/Body2D.h"
#include "engine/physics/Shape2D.h"

namespace saltpaw {

/// An area that follows its object, for triggers and overlap queries.
///
///     CircleCollider2D: {radius: 1.5, offset: [0, 0.3], trigger: true}
///     BoxCollider2D: {size: [2, 1], trigger: true}
///
/// Two colliders meet when at least one is a trigger, at least one has a `Body2D` on or above its object, that body is
/// not the other's too, and `Layers` does not keep their objects apart. `OnTriggerEnter` and `OnTriggerExit` then go to
/// the enabled components of the two colliders' own objects, and not to their parents.
///
/// Meetings are found in the physics step, also for a collider that was switched on around another. Switching a
/// collider or its object off reports the exit to both sides inside that call.
class Collider2D : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where it is now, in the world.
    virtual Shape2D WorldShape() const = 0;

protected:
    Vec2 offset;

private:
    friend class TriggerSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparent() override;

    bool trigger = false;

    // The trigger system's, while it is live.
    ActiveList<Collider2D>::Entry _entry;
    Ref<Body2D> _body;
    Shape2D _shape;
    Vec2 _travel;  ///< Since the last physics step.
    std::uint64_t _serial = 0;
    std::uint32_t _poseVersion = 0;
    int _layer = 0;
    int _proxy = 0;
    bool _hasChanged = false;
};

class CircleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    Shape2D WorldShape() const override;

private:
    float radius = 0.5f;  ///< Grows with the larger of the object's two scales.
};

class BoxCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    Shape2D WorldShape() const override;

private:
    Vec2 size{1, 1};
};

}  // namespace saltpaw
