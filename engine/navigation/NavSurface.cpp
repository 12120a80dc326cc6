/*
 * Collects the outlines of its shapes into a layout and rebuilds the mesh only when that layout
 * differs from the last one. Going live or leaving raises the ground version, which tells holders
 * of a mesh to look again.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/Navigation.h"

namespace saltpaw {

void NavSurface::Describe(Fields& fields) {
    fields("cellSize", cellSize);
    fields("agentRadius", agentRadius);
    fields("onlyFor", onlyFor);
    fields.Check(cellSize >= 0.02f, "cellSize", "must be at least 0.02");
    fields.Check(agentRadius >= 0, "agentRadius", "must not be negative");
}

void NavSurface::OnEnable() {
    _isUnchecked = true;
    Navigation::Current().surfaces.Add(_entry, *this);
    Navigation::Current().NoteNewGround();
}

void NavSurface::OnDisable() {
    _entry.Leave();
    Navigation::Current().NoteNewGround();
}

void NavSurface::Bake() {
    _isStale = _isUnchecked = false;
    NavLayout layout{.cellSize = cellSize, .agentRadius = agentRadius};
    Object().ForEachInChildren<NavShape>(Search::Active, [&](const NavShape& shape) {
        // A shape below a nested surface is found here too, but belongs to that one.
        if (!shape.IsEnabled() || shape.Object().GetComponentInParent<NavSurface>() != this) return;
        layout.outlines.push_back(shape.WorldOutline());
    });
    if (layout == _layout) return;

    _layout = std::move(layout);
    // This destroys the old mesh, so the new version below must follow before anyone uses a
    // pointer to it.
    _mesh = NavMesh::Bake(_layout);
    ++_bakeCount;
    Navigation::Current().NoteNewGround();
}

}  // namespace saltpaw
