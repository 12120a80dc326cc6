/*
 * Keeps colliders registered with the trigger system while they are enabled, and turns their
 * settings into world shapes on request. Each remembers the nearest body found from its object
 * upwards, which decides whom it may meet.
 */
#include "engine/physics/Collider2D.h"

#include "engine/assets/Fields.h"
#include "engine/physics/TriggerSystem.h"

namespace saltpaw {

void Collider2D::Describe(Fields& fields) {
    fields("offset", offset);
    fields("trigger", trigger);
}

void Collider2D::OnEnable() {
    _body = Object().GetComponentInParent<Body2D>();
    PerApp<TriggerSystem>().Add(*this);
}

void Collider2D::OnDisable() {
    PerApp<TriggerSystem>().Remove(*this);
}

void Collider2D::OnReparent() {
    // A new parent can bring another body, or none.
    _body = Object().GetComponentInParent<Body2D>();
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("radius", radius);
    fields.Check(radius > 0, "radius", "must be above 0");
}

Shape2D CircleCollider2D::WorldShape() const {
    const Affine& world = GetTransform().LocalToWorld();
    // With axes scaled by 2 and 3, a radius of 0.5 becomes 1.5.
    return Shape2D::Circle(world.Point(offset), radius * std::sqrt(std::max(SqrLength(world.x), SqrLength(world.y))));
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("size", size);
    fields.Check(size.x > 0 && size.y > 0, "size", "must be above 0");
}

Shape2D BoxCollider2D::WorldShape() const {
    const Affine& world = GetTransform().LocalToWorld();
    // The world axes carry rotation and scale, so the box turns with its object.
    return Shape2D::Box(world.Point(offset), world.x * size.x / 2.0f, world.y * size.y / 2.0f);
}

}  // namespace saltpaw
