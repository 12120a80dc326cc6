/*
 * Moves an object along a path of corners over the navigation mesh, or straight to the target when
 * there is no mesh. `_at` is the agent's own idea of its position, and `Hold` reconciles it with
 * the transform when something else has moved the object or the ground has changed. `Snap` and
 * `SlideTo` mark the path as outdated, and the next `Walk` plans it anew.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/Navigation.h"

namespace saltpaw {
namespace {

constexpr float kLongestSlide = 3;
constexpr float kUnmoved = 1e-4f;  // More than a position loses on its way through the parents and back.
constexpr std::size_t kUsualCorners = 32;

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("stoppingDistance", stoppingDistance);
    fields("updateRotation", updateRotation);
    fields("updateUpAxis", updateUpAxis);
    fields.Check(acceleration > 0, "acceleration", "must be above 0");
}

void NavAgent::OnEnable() {
    Navigation& navigation = Navigation::Current();
    navigation.agents.Add(_entry, *this);
    _corners.reserve(kUsualCorners);
    Snap(navigation);
    _destination = _at.position;
}

void NavAgent::OnDisable() {
    _entry.Leave();
    _corners.clear();
    _pace = 0;
}

bool NavAgent::SetDestination(Vec3 target) {
    if (!_entry.IsListed()) return false;
    // Takes in outside moves first, so that the path starts where the object stands now.
    Hold(Navigation::Current());
    _target = target;
    Plan();
    return true;
}

void NavAgent::SetStopped(bool isStopped) {
    _isStopped = isStopped;
    // The path is kept, so the agent later resumes it from rest.
    if (isStopped) _pace = 0;
}

Vec3 NavAgent::Velocity() const {
    if (_isStopped || !HasPath()) return {};
    return ToVec3(Normalized(_corners[_nextCorner] - _at.position) * PaceAfter(Time::kPhysicsStep));
}

void NavAgent::Move(Vec3 offset) {
    if (!_entry.IsListed()) return;
    Hold(Navigation::Current());
    SlideTo(_at.position + Vec2(offset));
}

void NavAgent::Hold(Navigation& navigation) {
    // The mesh was fetched for an older ground, so it has to be fetched again before any use.
    if (_groundVersion != navigation.GroundVersion()) return Snap(navigation);
    const std::uint32_t version = GetTransform().PoseVersion();
    if (std::exchange(_poseVersion, version) == version) return;

    const Vec2 position = GetTransform().Position2D();
    const float distance = Distance(position, _at.position);
    // A shift of 0.5 slides along the mesh, while one of 5 counts as a teleport and looks up the
    // nearest point afresh.
    if (distance > kLongestSlide) {
        Snap(navigation);
    } else if (distance > kUnmoved) {
        SlideTo(position);
    }
}

void NavAgent::Snap(Navigation& navigation) {
    _mesh = navigation.MeshFor(Object());
    _groundVersion = navigation.GroundVersion();
    _at.position = GetTransform().Position2D();
    _isLocated = false;
    _isOffPath = true;
    Place(Locate().position);
}

void NavAgent::SlideTo(Vec2 target) {
    _at = _mesh ? _mesh->Slide(Locate(), target) : NavPoint{target};
    _isOffPath = true;
    Place(_at.position);
}

const NavPoint& NavAgent::Locate() {
    // The search is put off until a mesh position is needed, and is not repeated until the flag is
    // cleared.
    if (_mesh && !std::exchange(_isLocated, true)) _at = _mesh->Nearest(_at.position);
    return _at;
}

void NavAgent::Place(Vec2 position) {
    _at.position = position;
    if (GetTransform().Position2D() != position) GetTransform().SetPosition2D(position);
    // Read after the write, so that `Hold` does not take the agent's own step for an outside move.
    _poseVersion = GetTransform().PoseVersion();
}

void NavAgent::Plan() {
    if (_mesh) {
        _mesh->FindPath(Locate(), _mesh->NearestReachable(Locate(), _target), _corners);
    } else {
        _corners.assign(1, _target);
    }
    // The end of the path found, which can differ from `_target` when that cannot be reached.
    _destination = _corners.back();
    // One that stands there already has arrived, and so has no way to go.
    const bool isThere = _corners.size() == 1 && Distance(_at.position, _destination) <= stoppingDistance;
    _nextCorner = isThere ? _corners.size() : 0;
    _isOffPath = false;
}

void NavAgent::Walk(float seconds) {
    if (_isStopped || !HasPath() || seconds <= 0) return;
    if (_isOffPath) Plan();

    _pace = PaceAfter(seconds);
    Vec2 position = _at.position;
    for (float left = std::max(_pace, 0.0f) * seconds; HasPath(); ++_nextCorner) {
        const Vec2 corner = _corners[_nextCorner];
        const bool isLast = _nextCorner + 1 == _corners.size();
        // Only the last stretch is shortened by the stopping distance. With 1 to go and stretches
        // of 0.4 and 0.7, the first corner is passed and 0.6 of the second is walked.
        const float distance = std::max(Distance(position, corner) - (isLast ? stoppingDistance : 0), 0.0f);
        position = MoveTowards(position, corner, std::min(left, distance));
        // Leaves before the increment, so the corner not yet reached stays the next one.
        if (left < distance) break;
        left -= distance;
    }
    if (!HasPath()) _pace = 0;

    const Vec2 way = position - _at.position;
    if (updateRotation && way != Vec2{}) {
        GetTransform().SetRotation(Euler(0, 0, std::atan2(way.y, way.x) * kDegreesPerRadian));
    } else if (updateUpAxis) {
        // Keeps the turn about z and drops any tilt about x and y.
        GetTransform().SetRotation(Euler(0, 0, EulerAngles(GetTransform().Rotation()).z));
    }
    // The step was taken without asking the mesh, so `Locate` must search again.
    _isLocated = false;
    Place(position);
}

}  // namespace saltpaw
