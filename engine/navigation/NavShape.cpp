/*
 * Turns a box, a circle or a polygon into a world outline, and marks the surface it belongs to as
 * stale when that outline may have changed. Nothing is baked here: `Navigation::Update` calls
 * `WatchPose` and then bakes the stale surfaces.
 */
#include "engine/navigation/NavShape.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/Navigation.h"

namespace saltpaw {

void NavShape::Describe(Fields& fields) {
    fields("offset", offset);
    fields("size", size);
    fields("radius", radius);
    fields("points", points);
    const int kinds = int{size.x > 0 && size.y > 0} + int{radius > 0} + int{points.size() >= 3};
    fields.Check(kinds == 1, "size", "give one of a size, a radius, or three or more points");
}

NavLayout::Outline NavShape::WorldOutline() const {
    std::vector<Vec2> outline = points;
    if (radius > 0) {
        constexpr int kSides = 20;
        for (int side = 0; side < kSides; ++side) {
            // The corners lie on the circle, so the sides run slightly inside it: for a radius of
            // 0.9 their middles are about 0.889 from the centre.
            const float angle = 2 * kPi * static_cast<float>(side) / kSides;
            outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
        }
    } else if (outline.empty()) {
        const Vec2 half = size / 2.0f;
        outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    for (Vec2& point : outline) point = GetTransform().LocalToWorld().Point(point + offset);
    return {std::move(outline), _isWalkable};
}

void NavShape::OnEnable() {
    Navigation::Current().shapes.Add(_entry, *this);
    _poseVersion = GetTransform().PoseVersion();
    OnReparent();
}

void NavShape::OnDisable() {
    _entry.Leave();
    TellSurface();
}

void NavShape::OnReparent() {
    // Told before and after the lookup, because the old surface loses an outline and the new one
    // gains it.
    TellSurface();
    _surface = Object().GetComponentInParent<NavSurface>();
    TellSurface();
}

void NavShape::WatchPose() {
    const std::uint32_t version = GetTransform().PoseVersion();
    const bool hasMoved = std::exchange(_poseVersion, version) != version;
    // Fires on the first still frame after movement. If the pose changes in frames 1 and 2 but not
    // in 3, the surface is told in frame 3 only.
    if (std::exchange(_isMoving, hasMoved) && !hasMoved) TellSurface();
}

void NavShape::TellSurface() const {
    if (_surface) _surface->_isStale = true;
}

}  // namespace saltpaw
