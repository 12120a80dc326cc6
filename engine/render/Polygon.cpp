/*
 * Trims a convex polygon by straight lines. Each cut rewrites the corners, blending position,
 * texel and height alike, and leaves none if the whole polygon lies outside.
 */
#include "engine/render/Polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace saltpaw {

Polygon::Polygon(const Extent& area, const Extent& texels) {
    _corners[0] = {area.min, texels.min, area.min.y};
    _corners[1] = {{area.max.x, area.min.y}, {texels.max.x, texels.min.y}, area.min.y};
    _corners[2] = {area.max, texels.max, area.max.y};
    _corners[3] = {{area.min.x, area.max.y}, {texels.min.x, texels.max.y}, area.max.y};
}

// The normal need not have unit length, as only the signs of the depths and their ratio count.
void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, normal); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    const auto before = _corners;
    const std::size_t count = std::exchange(_count, 0);
    const auto keep = [&](const Corner& corner) {
        if (_count < kCapacity) _corners[_count++] = corner;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& from = before[i];
        const Corner& to = before[(i + 1) % count];
        if (depth(from) >= 0) keep(from);
        // A corner right on the line is kept as it is, so only a true crossing adds a new one.
        if (depth(from) * depth(to) >= 0) continue;
        // Depths of 3 and -1 give 0.75, three quarters of the way along the edge.
        const float t = depth(from) / (depth(from) - depth(to));
        keep({glm::mix(from.position, to.position, t), glm::mix(from.texel, to.texel, t),
              std::lerp(from.height, to.height, t)});
    }
}

void Polygon::CutTo(const Extent& area) {
    Cut(area.min, {1, 0});
    Cut(area.min, {0, 1});
    Cut(area.max, {-1, 0});
    Cut(area.max, {0, -1});
}

}  // namespace saltpaw
