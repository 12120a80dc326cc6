/*
 * Measures a marker once and picks random points inside it, x and y independently. A marker at (2,
 * 1) with scale (4, 2) spans (0, 0) to (4, 2). Initialize must come before the queries.
 */
#include "game/view/systems/AreaMinMaxCalculateSystem.h"

#include "engine/app/Random.h"
#include "engine/assets/Fields.h"

namespace saltpaw {

void AreaMinMaxCalculateSystem::Describe(Fields& fields) {
    fields("area", area);
}

void AreaMinMaxCalculateSystem::Initialize() {
    area->Object().SetActive(false);
    const Vec2 half = Vec2(area->WorldScale()) / 2.0f;
    _areaMin = area->Position2D() - half;
    _areaMax = area->Position2D() + half;
}

Vec2 AreaMinMaxCalculateSystem::GetRandomPositionVec2() const {
    return {Random::Range(_areaMin.x, _areaMax.x), Random::Range(_areaMin.y, _areaMax.y)};
}

}  // namespace saltpaw
