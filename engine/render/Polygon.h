#pragma once

#include <array>
#include <span>

#include "engine/math/Rect.h"
#include "engine/render/AtlasFormat.h"

namespace saltpaw {

/// A rectangle held by its corners, so that two neighbours share their edge to the last bit and leave no crack.
struct Extent {
    static Extent Of(const Rect& rect) { return {rect.Min(), rect.Max()}; }
    static Extent Of(const atlas::Box& box) { return {{box.left, box.bottom}, {box.right, box.top}}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    Extent Intersection(const Extent& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    Vec2 min, max;
};

/// A textured quad and whatever convex shape is left of it after some straight cuts.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 texel;
        float height;  ///< The y that it began with, which a gradient goes by.
    };

    Polygon(const Extent& area, const Extent& texels);

    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    void CutTo(const Extent& area);

    std::span<Corner> Corners() { return {_corners.data(), _count}; }

private:
    /// A cut adds at most one corner, and a quad meets at most a fill's four cuts and a clip's four.
    static constexpr std::size_t kCapacity = 12;

    std::array<Corner, kCapacity> _corners;
    std::size_t _count = 4;
};

}  // namespace saltpaw
