/*
 * Rasterises the outlines of a layout and has Recast turn the cells into convex polygons. The
 * bounds of the walkable outlines set the size of a `Grid`, which is painted and then copied into
 * a height field one cell high. Recast shrinks that by the agent's radius, splits it into regions,
 * traces their contours and cuts these into polygons. A failed step or an empty result ends in the
 * same null.
 */
#include "engine/navigation/NavPolygons.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace saltpaw {
namespace {

constexpr int kHeadroom = 3;            // Cells; the ground is flat, so any small height serves.
constexpr int kSmallestIsland = 2;      // Cells.
constexpr int kMergedRegionArea = 400;  // Cells; smaller regions join a neighbour.
constexpr float kEdgeError = 0.9f;      // Cells by which a straightened edge may stray.
constexpr float kLongestEdge = 5;       // World units; longer polygons mislead the path search.

// Ties a Recast object to its own release function, so that it is freed on every way out of a
// function.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    return {object, release};
}

/// The ground as square cells, each walkable or not by what lies at its centre.
class Grid {
public:
    // Adds a ring of one cell around the bounds, which the walkable outlines leave unpainted. For
    // x from 0 to 3 and cells of 0.5 the origin is -0.5 and the width 6 + 2 = 8. `_walkable` is
    // sized from `width` and `height`, so it must stay declared after them.
    Grid(Vec2 low, Vec2 high, float cellSize)
        : origin(low - cellSize),
          cell(cellSize),
          width(static_cast<int>(std::ceil((high.x - low.x) / cellSize)) + 2),
          height(static_cast<int>(std::ceil((high.y - low.y) / cellSize)) + 2),
          _walkable(static_cast<std::size_t>(width) * height) {}

    // Fills row by row between pairs of edge crossings, which handles concave outlines and either
    // winding. It overwrites what was there, so the order of painting matters.
    void Paint(const NavLayout::Outline& outline) {
        if (outline.points.size() < 3) return;
        const auto [bottom, top] = std::ranges::minmax(outline.points, {}, [](Vec2 point) { return point.y; });
        std::vector<float> crossings;
        for (int row = RowAbove(bottom.y); row < RowAbove(top.y); ++row) {
            const float y = origin.y + (static_cast<float>(row) + 0.5f) * cell;
            crossings.clear();
            Vec2 a = outline.points.back();
            for (const Vec2& b : outline.points) {
                // Counting one end of an edge but not the other makes a corner that lies on the
                // line count consistently, so crossings come in pairs. It also leaves out level
                // edges, whose height of 0 would be the divisor.
                if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
                a = b;
            }
            std::ranges::sort(crossings);
            const auto line = _walkable.begin() + static_cast<std::ptrdiff_t>(row) * width;
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // The end column is exclusive, so outlines that share an edge neither overlap nor
                // leave a gap. With origin -0.5 and cells of 0.5, crossings at 0 and 2 fill
                // columns 1 to 4, whose centres run from 0.25 to 1.75.
                std::fill(line + ColumnAfter(crossings[i]), line + ColumnAfter(crossings[i + 1]), outline.walkable);
            }
        }
    }

    bool IsWalkable(int column, int row) const { return _walkable[static_cast<std::size_t>(row) * width + column]; }

    const Vec2 origin;
    const float cell;
    const int width;
    const int height;

private:
    // Index of the first cell whose centre is at or beyond `distance`. The clamp cuts off
    // obstacles that reach outside the grid; `count` itself may be returned, as the end of a
    // range.
    int FirstCentreAfter(float distance, int count) const {
        return std::clamp(static_cast<int>(std::ceil(distance / cell - 0.5f)), 0, count);
    }
    int ColumnAfter(float x) const { return FirstCentreAfter(x - origin.x, width); }
    int RowAbove(float y) const { return FirstCentreAfter(y - origin.y, height); }

    std::vector<std::uint8_t> _walkable;
};

bool FillField(rcContext& context, const Grid& grid, rcCompactHeightfield& field) {
    const float low[] = {grid.origin.x, 0, grid.origin.y};
    const float high[] = {low[0] + static_cast<float>(grid.width) * grid.cell, 1,
                          low[2] + static_cast<float>(grid.height) * grid.cell};
    const auto spans = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *spans, grid.width, grid.height, low, high, grid.cell, grid.cell)) return false;
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            if (grid.IsWalkable(column, row)) rcAddSpan(&context, *spans, column, row, 0, 1, RC_WALKABLE_AREA, 0);
        }
    }
    // Without a single walkable cell this reports failure, so the later steps don't run on an
    // empty field.
    return rcBuildCompactHeightfield(&context, kHeadroom, 0, *spans, field) && field.spanCount > 0;
}

}  // namespace

NavPolygons BuildNavPolygons(const NavLayout& layout) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const auto& outline : layout.outlines) {
        if (!outline.walkable) continue;
        for (const Vec2& point : outline.points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // The bounds start inside out and stay so if no walkable outline has a point.
    if (low.x > high.x) return {nullptr, rcFreePolyMesh};

    Grid grid(low, high, layout.cellSize);
    // Holes go last, so an obstacle cuts every area it overlaps, wherever it stands in the layout.
    for (const bool walkable : {true, false}) {
        for (const auto& outline : layout.outlines) {
            if (outline.walkable == walkable) grid.Paint(outline);
        }
    }

    // Rounds to the nearest whole cell. With cells of 0.15 a radius of 0.3 becomes 2, and one of
    // 0.05 becomes 0, which takes nothing off the edges.
    const auto inCells = [&](float length) { return static_cast<int>(std::lround(length / layout.cellSize)); };
    rcContext context(false);
    const auto field = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each step needs the result of the one before it, and `&&` stops at the first that fails.
    // Erosion must precede the distance field, from which the regions are grown.
    const bool built = FillField(context, grid, *field) &&
                       rcErodeWalkableArea(&context, inCells(layout.agentRadius), *field) &&
                       rcBuildDistanceField(&context, *field) &&
                       rcBuildRegions(&context, *field, 0, kSmallestIsland, kMergedRegionArea) &&
                       rcBuildContours(&context, *field, kEdgeError, inCells(kLongestEdge), *contours) &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    if (!built || polygons->npolys == 0) polygons.reset();
    return polygons;
}

}  // namespace saltpaw
