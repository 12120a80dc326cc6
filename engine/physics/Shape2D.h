#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"

namespace saltpaw {

/// A convex piece of the world's x-y plane: all that lies within `radius` of the hull of some points.
struct Shape2D {
    static Shape2D Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }

    /// `right` and `up` lead from the centre to the middles of two sides.
    static Shape2D Box(Vec2 center, Vec2 right, Vec2 up) {
        return {{center - right - up, center + right - up, center + right + up, center - right + up}, 4, 0};
    }

    Rect Bounds() const;
    bool Overlaps(const Shape2D& other) const;
    /// The fraction of `travel` after which it first touched `other` on its way here, if it did and did not start so.
    std::optional<float> HitOnTheWay(Vec2 travel, const Shape2D& other) const;

    std::array<Vec2, 4> points;
    int count = 1;
    float radius = 0;
};

}  // namespace saltpaw
