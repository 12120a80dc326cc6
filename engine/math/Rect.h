/*
 * Describes areas by corner and size. Edges belong to the rectangle, so ones that merely touch
 * overlap, though their intersection has no area. The tests expect sizes that are not negative.
 */
#pragma once

#include "engine/math/Math.h"

namespace saltpaw {

/// An upright rectangle, from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.0f, center + size / 2.0f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    bool Overlaps(const Rect& other) const {
        return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
               other.y <= y + height;
    }

    /// Has no size when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        // The outer `max` keeps sizes from going negative: (0, 0, 2, 2) and (3, 1, 2, 2) give a
        // width of 0 at x = 3.
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace saltpaw
