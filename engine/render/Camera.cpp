/*
 * Maps points between the world, the viewport and the screen, and keeps the list of live cameras
 * from which the main one is picked. The mappings share ViewSize, so they follow the screen's
 * current shape.
 */
#include "engine/render/Camera.h"

#include "engine/app/Screen.h"
#include "engine/assets/Fields.h"

namespace saltpaw {
namespace {

struct LiveCameras {
    std::vector<Camera*> all;
};

const Vec3 kViewportCenter(0.5f, 0.5f, 0);

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& live = PerApp<LiveCameras>().all;
    return live.empty() ? nullptr : live.front();
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("background", background);
    fields.Check(orthographicSize > 0, "orthographicSize", "must be above 0");
}

void Camera::OnEnable() {
    // Appending keeps the longest live in front. A camera that is disabled and enabled again goes
    // to the back.
    PerApp<LiveCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerApp<LiveCameras>().all, this);
}

Vec2 Camera::ViewSize() const {
    const Vec2 screen = Screen::Current().Size();
    // At size 10 on a 1920 by 1080 screen, this is about 35.6 by 20 units.
    return 2 * orthographicSize * screen / screen.y;
}

Affine Camera::WorldToViewport() const {
    const Quat back = Inverse(GetTransform().Rotation());
    // The 1 leaves depth in world units.
    const Vec3 extent = ToVec3(ViewSize(), 1);
    Affine map{
        .x = back * Vec3(1, 0, 0) / extent, .y = back * Vec3(0, 1, 0) / extent, .z = back * Vec3(0, 0, 1) / extent};
    // Chosen so that the camera's own position lands on the viewport's centre.
    map.origin = kViewportCenter - map.Vector(GetTransform().Position());
    return map;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = Inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    return kViewportCenter + seen / ToVec3(ViewSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return GetTransform().Position() +
           GetTransform().Rotation() * ((viewport - kViewportCenter) * ToVec3(ViewSize(), 1));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return viewport * ToVec3(Screen::Current().Size(), 1);
}

}  // namespace saltpaw
