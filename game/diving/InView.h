#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace saltpaw {

/// Whether the main camera shows `position`, or would if the screen reached `margin` of its size further to each side.
inline bool IsInView(Vec3 position, float margin = 0) {
    const Camera* camera = Camera::Main();
    return camera &&
           Rect::FromCorners(Vec2(-margin), Vec2(1 + margin)).Contains(camera->WorldToViewportPoint(position));
}

}  // namespace saltpaw
