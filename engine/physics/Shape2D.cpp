/*
 * Tests convex shapes in the plane, leaving all but the circle pair to Box2D. Shapes are already
 * in world coordinates, so the transforms passed along hold only shifts.
 */
#include "engine/physics/Shape2D.h"

#include <box2d/b2_distance.h>

namespace saltpaw {
namespace {

/// A shape as Box2D's distance routines take it.
class Proxy {
public:
    explicit Proxy(const Shape2D& shape) {
        for (int i = 0; i < shape.count; ++i) _points[i].Set(shape.points[i].x, shape.points[i].y);
        proxy.Set(_points.data(), shape.count, shape.radius);
    }
    // The Box2D proxy points into `_points`, so a copy would still refer to the points of the
    // original.
    Proxy(const Proxy&) = delete;

    b2DistanceProxy proxy;

private:
    std::array<b2Vec2, 4> _points;
};

b2Transform Shifted(Vec2 offset) {
    return {{offset.x, offset.y}, b2Rot(0)};
}

}  // namespace

Rect Shape2D::Bounds() const {
    Vec2 low = points[0];
    Vec2 high = low;
    for (int i = 1; i < count; ++i) {
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    return Rect::FromCorners(low - radius, high + radius);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    constexpr float kTouching = 1e-5f;
    if (count == 1 && other.count == 1)
        return Distance(points[0], other.points[0]) <= radius + other.radius + kTouching;

    const Proxy own(*this);
    const Proxy theirs(other);
    // The last argument makes Box2D count the radii, so the distance is between the outlines.
    const b2DistanceInput input{own.proxy, theirs.proxy, Shifted({}), Shifted({}), true};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= kTouching;
}

std::optional<float> Shape2D::HitOnTheWay(Vec2 travel, const Shape2D& other) const {
    const Proxy own(*this);
    const Proxy theirs(other);
    // This shape is set back to where it started and cast forward along `travel`. For a travel of
    // (4, 0), a result of 0.25 means contact after 1 unit.
    const b2ShapeCastInput input{theirs.proxy, own.proxy, Shifted({}), Shifted(-travel), {travel.x, travel.y}};
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input) || output.lambda <= 0) return std::nullopt;
    return output.lambda;
}

}  // namespace saltpaw
