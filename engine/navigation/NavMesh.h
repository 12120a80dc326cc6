#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace saltpaw {

/// What a mesh is baked from: outlines in the world's x-y plane. The walkable ones add up, the others are cut out.
struct NavLayout {
    struct Outline {
        std::vector<Vec2> points;  ///< In either winding; may be concave.
        bool walkable = true;

        bool operator==(const Outline&) const = default;
    };

    std::vector<Outline> outlines;
    float cellSize = 0.15f;
    float agentRadius = 0.3f;

    bool operator==(const NavLayout&) const = default;
};

/// A point on a mesh, with the polygon that holds it.
struct NavPoint {
    Vec2 position{};
    std::uint32_t polygon = 0;
};

/// A baked navigation mesh in the x-y plane. It never changes, and its queries allocate nothing.
class NavMesh {
public:
    /// Null if the layout leaves nowhere to stand.
    static std::unique_ptr<NavMesh> Bake(const NavLayout& layout);

    struct Data;
    explicit NavMesh(std::unique_ptr<Data> data);
    ~NavMesh();

    NavPoint Nearest(Vec2 point) const;
    /// The point nearest to `point` that can be walked to from `from`.
    NavPoint NearestReachable(const NavPoint& from, Vec2 point) const;
    /// Where a push from `from` towards `to` ends, sliding along the edges in its way.
    NavPoint Slide(const NavPoint& from, Vec2 to) const;
    /// Replaces `corners` by the turning points of a way to a reachable point, which is the last of them.
    void FindPath(const NavPoint& from, const NavPoint& to, std::vector<Vec2>& corners) const;

private:
    std::unique_ptr<Data> _data;
};

}  // namespace saltpaw
