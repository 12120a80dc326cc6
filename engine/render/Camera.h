#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// An orthographic view of the world, centred on its object and filling the screen. Its object's scale plays no part.
/// Viewport points run from (0, 0) at the screen's lower left to (1, 1); their z is the depth in front of the camera.
class Camera final : public Component {
public:
    /// The one that the world is seen through: of those that are live, the one that has been so the longest; or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Affine WorldToViewport() const;

    /// Width and height of what it sees, in units.
    Vec2 ViewSize() const;

    float orthographicSize = 10;  ///< Half the view's height. At 10, a sprite's pixels are those of a 1920 screen.
    Color background = Color::Black();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace saltpaw
