/*
 * Runs navigation from two frame phases: one only holds the agents on their mesh, the other also
 * refreshes the ground and walks them. Shapes are watched first, then stale surfaces are baked,
 * then agents move, so a change of ground counts in the same frame.
 */
#include "engine/navigation/Navigation.h"

#include <limits>

#include "engine/app/App.h"
#include "engine/app/Time.h"

namespace saltpaw {

Navigation::Navigation() {
    App::Current().OnPhase(FramePhase::AgentClamp, {this, &Navigation::Clamp});
    App::Current().OnPhase(FramePhase::Agents, {this, &Navigation::Update});
}

const NavMesh* Navigation::MeshFor(const SceneObject& walker) {
    const Vec2 position = walker.GetTransform().Position2D();
    const NavMesh* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    surfaces.ForEach([&](NavSurface& surface) {
        if (!surface.onlyFor.empty() && !walker.HasTag(surface.onlyFor)) return;
        // The first bake waits until a walker asks. It can raise the ground version, so one read
        // before this call may be out of date after it.
        if (surface._isUnchecked) surface.Bake();
        if (!surface.Mesh()) return;
        const float distance = Distance(surface.Mesh()->Nearest(position).position, position);
        // At equal distance, a surface that was made for this kind of walker wins.
        if (distance < least || (distance == least && !surface.onlyFor.empty())) {
            least = distance;
            nearest = surface.Mesh();
        }
    });
    return nearest;
}

void Navigation::Clamp() {
    agents.ForEach([this](NavAgent& agent) { agent.Hold(*this); });
}

void Navigation::Update() {
    shapes.ForEach([](NavShape& shape) { shape.WatchPose(); });
    surfaces.ForEach([](NavSurface& surface) {
        // A surface that nobody has used yet is left to `MeshFor`.
        if (surface._isStale && !surface._isUnchecked) surface.Bake();
    });
    agents.ForEach([this, seconds = Time::Delta()](NavAgent& agent) {
        agent.Hold(*this);
        agent.Walk(seconds);
    });
}

}  // namespace saltpaw
