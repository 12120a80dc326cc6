/*
 * Turns each query into a world shape and passes it to the trigger system, which holds the live
 * colliders and does the search.
 */
#include "engine/physics/Physics2D.h"

#include "engine/app/PerApp.h"
#include "engine/physics/TriggerSystem.h"

namespace saltpaw::Physics2D {

int OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> hits) {
    return PerApp<TriggerSystem>().Overlap(Shape2D::Circle(center, radius), layerMask, hits);
}

int OverlapBox(Vec2 center, Vec2 size, float degrees, std::uint32_t layerMask, std::span<Collider2D*> hits) {
    // The box's own axes: 90 degrees give right (0, 1) and up (-1, 0).
    const Vec2 right(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
    const Vec2 up(-right.y, right.x);
    const Shape2D box = Shape2D::Box(center, right * size.x / 2.0f, up * size.y / 2.0f);
    return PerApp<TriggerSystem>().Overlap(box, layerMask, hits);
}

}  // namespace saltpaw::Physics2D
