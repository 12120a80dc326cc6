#pragma once

#include "engine/app/PerApp.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavShape.h"

namespace saltpaw {

/// Keeps the live surfaces baked and moves the live agents over them.
class Navigation {
public:
    static Navigation& Current() { return PerApp<Navigation>(); }

    Navigation();

    /// Of the meshes that `walker` may use, the one that comes nearest to it; null if there is none.
    const NavMesh* MeshFor(const SceneObject& walker);

    /// A mesh that an agent holds is good for as long as this stays the same.
    std::uint32_t GroundVersion() const { return _groundVersion; }
    void NoteNewGround() { ++_groundVersion; }

    ActiveList<NavSurface> surfaces;
    ActiveList<NavShape> shapes;
    ActiveList<NavAgent> agents;

private:
    void Clamp();
    void Update();

    std::uint32_t _groundVersion = 0;
};

}  // namespace saltpaw
