/*
 * Loads the convex polygons cut from a layout into a one-tile Detour mesh and answers point, push
 * and path queries on it. `Bake` also copies the polygons into a flat list with bounds and island
 * numbers, and nearest-point queries scan that list without asking Detour. Slides and paths go to
 * Detour; an index in the list plus `firstRef` is the Detour reference of the same polygon, which
 * ties the two sides together. `FindPath` writes to buffers that `Bake` has sized, so two calls on
 * one mesh must not overlap.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/navigation/NavPolygons.h"

namespace saltpaw {
namespace {

constexpr int kAnyIsland = -1;
constexpr int kMostSlideSteps = 16;

/// A point of the world's x-y plane on Detour's x-z ground.
struct Ground {
    // Detour reads and writes these as a plain float[3], and `FindPath` hands it a whole array of
    // them. Keep the order and add no other field.
    float x = 0, height = 0, z = 0;

    Ground() = default;
    explicit Ground(Vec2 point) : x(point.x), z(point.y) {}
    float* Data() { return &x; }
    Vec2 Point() const { return {x, z}; }
};

/// A convex polygon of the mesh, its corners running clockwise.
struct Polygon {
    std::array<Vec2, DT_VERTS_PER_POLYGON> corners{};
    int cornerCount = 0;
    Vec2 low{}, high{};
    int island = kAnyIsland;  ///< Shared by all polygons that can be walked between.

    // Measures only against the edges that have the point on their outer side. If there are none,
    // the point is inside or on the border and comes back unchanged. With corners (0,0), (0,2),
    // (2,2), (2,0) and the point (3,1), only the edge from (2,2) to (2,0) qualifies; the
    // projection falls at 0.5 of its length, which gives (2,1).
    Vec2 Nearest(Vec2 point) const {
        Vec2 nearest = point;
        float least = std::numeric_limits<float>::max();
        Vec2 a = corners[cornerCount - 1];
        for (int i = 0; i < cornerCount; a = corners[i++]) {
            const Vec2 edge = corners[i] - a;
            const Vec2 offset = point - a;
            // With clockwise corners a positive cross product means outside. An edge of no length
            // gives 0 and is skipped as well, so the division below never has a zero divisor.
            if (edge.x * offset.y - edge.y * offset.x <= 0) continue;
            const Vec2 onEdge = a + edge * std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            if (const float distance = SqrLength(onEdge - point); distance < least) {
                least = distance;
                nearest = onEdge;
            }
        }
        return nearest;
    }
};

// Keeps Detour's order, since `RefOf` and `Slide` convert between index and reference by plain
// addition and subtraction.
std::vector<Polygon> ReadPolygons(const dtMeshTile& tile) {
    std::vector<Polygon> polygons(tile.header->polyCount);
    for (std::size_t index = 0; index < polygons.size(); ++index) {
        Polygon& polygon = polygons[index];
        polygon.cornerCount = tile.polys[index].vertCount;
        for (int i = 0; i < polygon.cornerCount; ++i) {
            const float* vertex = tile.verts + std::size_t{3} * tile.polys[index].verts[i];
            const Vec2 corner = polygon.corners[i] = {vertex[0], vertex[2]};
            polygon.low = i == 0 ? corner : glm::min(polygon.low, corner);
            polygon.high = i == 0 ? corner : glm::max(polygon.high, corner);
        }
    }
    return polygons;
}

// Flood-fills from each polygon that has no number yet, and uses the index of that seed as the
// number. If 0 and 1 touch and 2 stands alone, the islands are 0, 0 and 2.
void NumberIslands(const dtMeshTile& tile, std::vector<Polygon>& polygons) {
    std::vector<int> open;
    for (int seed = 0; seed < tile.header->polyCount; ++seed) {
        for (open.push_back(seed); !open.empty();) {
            const int index = open.back();
            open.pop_back();
            // A polygon can be pushed by several neighbours before its turn comes; only the first
            // visit counts.
            if (polygons[index].island != kAnyIsland) continue;
            polygons[index].island = seed;
            for (int edge = 0; edge < polygons[index].cornerCount; ++edge) {
                // Detour counts neighbours from 1; 0 is a wall.
                if (const int neighbour = tile.polys[index].neis[edge]) open.push_back(neighbour - 1);
            }
        }
    }
}

bool Load(rcPolyMesh& source, dtNavMesh& mesh) {
    std::fill_n(source.flags, source.npolys, 1);  // The default filter passes any polygon that has a flag.
    dtNavMeshCreateParams params{};
    params.verts = source.verts;
    params.vertCount = source.nverts;
    params.polys = source.polys;
    params.polyAreas = source.areas;
    params.polyFlags = source.flags;
    params.polyCount = source.npolys;
    params.nvp = source.nvp;
    params.cs = source.cs;
    params.ch = source.ch;
    rcVcopy(params.bmin, source.bmin);
    rcVcopy(params.bmax, source.bmax);
    params.bmin[1] = -source.ch;  // The floor is one cell thick; its top is to lie at height 0.

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return false;
    // On success the mesh owns the bytes and frees them with the tile; on failure they are still
    // ours to free.
    if (dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA))) return true;
    dtFree(bytes);
    return false;
}

}  // namespace

struct NavMesh::Data {
    dtNavMesh mesh;
    // Keeps a pointer to `mesh`, so a `Data` must stay at its address once `Bake` has initialised
    // the query.
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtPolyRef firstRef = 0;
    std::vector<Polygon> polygons;
    // Room for the longest path there can be.
    std::vector<dtPolyRef> corridor;
    std::vector<Ground> turns;
    std::vector<dtPolyRef> turnRefs;

    dtPolyRef RefOf(const NavPoint& point) const { return firstRef + point.polygon; }

    // Stops at the first polygon that contains the point, as nothing beats a distance of 0. At
    // equal distances the lower index wins.
    NavPoint Nearest(Vec2 point, int island) const {
        NavPoint nearest;
        float least = std::numeric_limits<float>::max();
        for (std::uint32_t index = 0; index < polygons.size() && least > 0; ++index) {
            const Polygon& polygon = polygons[index];
            if (island != kAnyIsland && polygon.island != island) continue;
            // The distance to the bounding box is never more than that to the polygon, so a box
            // that is no nearer than the best so far rules its polygon out. From (5,0) with a best
            // squared distance of 4, a box that starts at x = 8 is 9 away and is skipped.
            if (SqrLength(glm::clamp(point, polygon.low, polygon.high) - point) >= least) continue;
            const Vec2 candidate = polygon.Nearest(point);
            if (const float distance = SqrLength(candidate - point); distance < least) {
                least = distance;
                nearest = {candidate, index};
            }
        }
        return nearest;
    }

    bool IsInSight(dtPolyRef fromRef, Ground from, Ground to) const {
        dtRaycastHit hit{};
        // `t` is the fraction of the way at which a wall stops the ray; it is above 1 when nothing
        // does.
        return dtStatusSucceed(query.raycast(fromRef, from.Data(), to.Data(), &filter, 0, &hit)) && hit.t >= 1;
    }
};

NavMesh::NavMesh(std::unique_ptr<Data> data) : _data(std::move(data)) {}
// Defined here because `Data` is an incomplete type in the header, and the `unique_ptr` needs the
// whole type to delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Bake(const NavLayout& layout) {
    const NavPolygons source = BuildNavPolygons(layout);
    auto data = std::make_unique<Data>();
    if (!source || !Load(*source, data->mesh)) return nullptr;
    constexpr int kSpareNodes = 16;
    // One search node for each polygon and a few to spare, up to 0xffff, the most that Detour
    // accepts with its 16-bit node indices.
    if (dtStatusFailed(data->query.init(&data->mesh, std::min(source->npolys + kSpareNodes, 0xffff)))) return nullptr;

    const dtMeshTile& tile = *data->mesh.getTileAt(0, 0, 0);
    data->firstRef = data->mesh.getPolyRefBase(&tile);
    data->polygons = ReadPolygons(tile);
    NumberIslands(tile, data->polygons);
    data->corridor.resize(source->npolys);
    data->turns.resize(source->npolys + 2);
    data->turnRefs.resize(source->npolys + 2);
    return std::make_unique<NavMesh>(std::move(data));
}

NavPoint NavMesh::Nearest(Vec2 point) const {
    return _data->Nearest(point, kAnyIsland);
}

NavPoint NavMesh::NearestReachable(const NavPoint& from, Vec2 point) const {
    return _data->Nearest(point, _data->polygons[from.polygon].island);
}

NavPoint NavMesh::Slide(const NavPoint& from, Vec2 to) const {
    std::array<dtPolyRef, kMostSlideSteps> visited{};
    int count = 0;
    Ground end;
    _data->query.moveAlongSurface(_data->RefOf(from), Ground(from.position).Data(), Ground(to).Data(), &_data->filter,
                                  end.Data(), visited.data(), &count, kMostSlideSteps);
    // Detour reports no polygon when it rejects the input; the point then stays where it was.
    if (count == 0) return from;
    // A full list may have been cut short, so its last entry need not hold the end point. The
    // polygon is looked up again, on the same island so that the slide can't cross a gap.
    if (count == kMostSlideSteps) return NearestReachable(from, end.Point());
    return {end.Point(), visited[count - 1] - _data->firstRef};
}

// Expects `to` on the island of `from`, as `NearestReachable` gives it. The start is not among the
// corners, and `to` is added whatever the search found, so the result is never empty.
void NavMesh::FindPath(const NavPoint& from, const NavPoint& to, std::vector<Vec2>& corners) const {
    Data& data = *_data;
    Ground start(from.position);
    Ground end(to.position);
    int length = 0;
    int turnCount = 0;
    data.query.findPath(data.RefOf(from), data.RefOf(to), start.Data(), end.Data(), &data.filter, data.corridor.data(),
                        &length, static_cast<int>(data.corridor.size()));
    data.query.findStraightPath(start.Data(), end.Data(), data.corridor.data(), length, data.turns[0].Data(), nullptr,
                                data.turnRefs.data(), &turnCount, static_cast<int>(data.turns.size()));

    // The search compares ways by the middles of edges, so it may turn a corner in open ground. Those are left out.
    corners.clear();
    // `at` is the last turn kept, and `next` is dropped if the turn after it can be seen from
    // there. With turns S, A, B, E, where S sees B but not E, A is dropped and B is kept, which
    // leaves B and E.
    for (int at = 0, next = 1; next + 1 < turnCount; ++next) {
        if (data.IsInSight(data.turnRefs[at], data.turns[at], data.turns[next + 1])) continue;
        corners.push_back(data.turns[next].Point());
        at = next;
    }
    corners.push_back(to.position);
}

}  // namespace saltpaw
