#pragma once

#include <vector>

#include "engine/navigation/NavSurface.h"

namespace saltpaw {

/// An outline for the nearest `NavSurface` on or above its object, in the object's own space. It counts only while it
/// is live. It is exactly one of
///
///     {size: [3, 1.2], offset: [0, 0.4]}        a box
///     {radius: 0.9}                             a circle, or an ellipse under an uneven scale
///     {points: [[0, 0], [4, 0], [1, 3]]}        a polygon, which may be concave
class NavShape : public Component {
public:
    void Describe(Fields& fields) override;

    NavLayout::Outline WorldOutline() const;

protected:
    explicit NavShape(bool isWalkable) : _isWalkable(isWalkable) {}

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparent() override;

    /// Once a frame. A shape that is being moved counts when it has come to rest.
    void WatchPose();
    void TellSurface() const;

    Vec2 offset;
    Vec2 size;
    float radius = 0;
    std::vector<Vec2> points;

    ActiveList<NavShape>::Entry _entry;
    Ref<NavSurface> _surface;
    std::uint32_t _poseVersion = 0;
    bool _isMoving = false;
    bool _isWalkable;
};

/// Ground to walk on, or water to swim in. Areas that overlap are one.
class NavArea final : public NavShape {
public:
    NavArea() : NavShape(true) {}
};

/// A hole in the areas of its surface.
class NavObstacle final : public NavShape {
public:
    NavObstacle() : NavShape(false) {}
};

}  // namespace saltpaw
