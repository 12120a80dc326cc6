#pragma once

#include <memory>
#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// The ground of one map: a mesh baked from the live `NavArea`s and `NavObstacle`s on and below its object.
///
///     components:
///       NavSurface: {cellSize: 0.15, agentRadius: 0.3}
///       NavArea: {size: [22, 36]}
///     children:
///       - {name: Table, position: [3, 4], components: {NavObstacle: {radius: 0.9}}}
///       - name: Tank                     # a surface below another keeps its shapes to itself
///         components: {NavSurface: {onlyFor: Enemy, agentRadius: 0.1}, NavArea: {size: [4, 2]}}
///
/// It is baked before its first use. After that it follows its shapes as they are switched on and off or come to rest
/// in a new place: at most once a frame, and not at all if the outlines are the same as before.
class NavSurface final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Brings the mesh up to date at once.
    void Bake();

    /// Null while there is nowhere to stand.
    const NavMesh* Mesh() const { return _mesh.get(); }
    /// How many meshes it has really built.
    int BakeCount() const { return _bakeCount; }

private:
    friend class Navigation;
    friend class NavShape;

    void OnEnable() override;
    void OnDisable() override;

    /// The edges are true to about this. A bake takes about a millisecond for every 4,000 cells.
    float cellSize = 0.15f;
    float agentRadius = 0.3f;  ///< How far the mesh keeps from every edge, rounded to whole cells.
    std::string onlyFor;       ///< If given, only agents whose object has this tag use it.

    ActiveList<NavSurface>::Entry _entry;
    NavLayout _layout;
    std::unique_ptr<NavMesh> _mesh;
    int _bakeCount = 0;
    bool _isStale = false;
    bool _isUnchecked = false;  ///< Not baked since it went live.
};

}  // namespace saltpaw
