#pragma once

#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Navigation;

/// Keeps its object on the nearest live `NavSurface`, and walks it to a destination.
///
///     NavAgent: {speed: 3, acceleration: 40, stoppingDistance: 0.01, updateRotation: false}
///
/// - While it is live it holds the object on the mesh and slides it along the edges, whoever moved it. A jump of more
///   than three units is a teleport, and ends at the nearest point; so does going live.
/// - Agents pass through each other, and leave z alone.
/// - Where no surface is live, nothing holds it and it walks in straight lines.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Heads for the reachable point nearest to `target`, and has its path at once: none if it stands within the
    /// stopping distance of that point already. False if it is not live.
    bool SetDestination(Vec3 target);
    /// That reachable point, at the object's z. Where it went live, until one is set.
    Vec3 Destination() const { return ToVec3(_destination, GetTransform().Position().z); }
    /// Until it has arrived or is switched off; also while it is stopped.
    bool HasPath() const { return _nextCorner < _corners.size(); }

    /// A stopped agent keeps its path and goes on when it is released.
    void SetStopped(bool isStopped);
    bool IsStopped() const { return _isStopped; }

    /// Units a second along its path; zero when it is stopped or has none.
    Vec3 Velocity() const;

    /// Pushes the object over the mesh at once, stopped or not. Nothing happens if it is not live.
    void Move(Vec3 offset);

    float speed = 3.5f;
    float acceleration = 40;
    float stoppingDistance = 0;
    bool updateRotation = false;  ///< Turns the object about z, so that its x points along the way.
    bool updateUpAxis = false;    ///< Keeps it flat on the mesh, by undoing any tilt about x and y.

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    /// Catches up with new ground, and with whatever has moved the object.
    void Hold(Navigation& navigation);
    void Snap(Navigation& navigation);
    void SlideTo(Vec2 target);
    void Walk(float seconds);
    void Plan();
    void Place(Vec2 position);
    const NavPoint& Locate();
    float PaceAfter(float seconds) const { return std::min(speed, _pace + acceleration * seconds); }

    ActiveList<NavAgent>::Entry _entry;
    const NavMesh* _mesh = nullptr;
    std::uint32_t _groundVersion = 0;
    std::uint32_t _poseVersion = 0;
    NavPoint _at;
    Vec2 _target;  ///< As it was asked for; new ground may bring it within reach.
    Vec2 _destination;
    std::vector<Vec2> _corners;
    std::size_t _nextCorner = 0;
    float _pace = 0;
    bool _isStopped = false;
    bool _isLocated = false;  ///< Whether `_at` names the right polygon. Walking a path does not keep track.
    bool _isOffPath = false;
};

}  // namespace saltpaw
