#pragma once

#include <memory>

#include "engine/navigation/NavMesh.h"

struct rcPolyMesh;

namespace saltpaw {

using NavPolygons = std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)>;

/// Cuts the walkable part of a layout into convex polygons; null if there is none. Recast's ground is the x-z plane,
/// so the world's y is its z.
NavPolygons BuildNavPolygons(const NavLayout& layout);

}  // namespace saltpaw
