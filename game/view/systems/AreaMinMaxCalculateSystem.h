#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// An upright rectangle, taken from a marker whose position is its centre and whose scale is its size.
class AreaMinMaxCalculateSystem {
public:
    void Describe(Fields& fields);

    /// Hides the marker and measures it. Moving it later changes nothing.
    void Initialize();

    Vec2 AreaMin() const { return _areaMin; }
    Vec2 AreaMax() const { return _areaMax; }
    Transform* Area() const { return area; }

    Vec2 GetRandomPositionVec2() const;
    Vec3 GetRandomPositionVec3() const { return ToVec3(GetRandomPositionVec2()); }

    /// Whether the point lies outside; the edges are inside.
    bool IsPositionWithoutArea(Vec2 point) const { return glm::clamp(point, _areaMin, _areaMax) != point; }

private:
    Ref<Transform> area;
    Vec2 _areaMin;
    Vec2 _areaMax;
};

}  // namespace saltpaw
