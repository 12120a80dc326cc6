#pragma once

#include "engine/math/Rect.h"

namespace saltpaw {

class Fields;

/// Draws the two inner control points of a curved flight. Each range is written `[a, b, c, d]`: with equal chances,
/// from a to b or from c to d. The offsets are in world axes; the direction of the flight does not turn them.
struct OffsetBezierSystem {
    void Describe(Fields& fields);

    /// The control point near the start, and the one near the end.
    Vec3 GetPoint1(Vec3 position, Vec3 direction) const;
    Vec3 GetPoint2(Vec3 position, Vec3 direction) const;

    static Vec3 GetPoint(Vec3 position, Vec3 direction, float powerFactor, const Rect& rangeX, const Rect& rangeY,
                         const Rect& rangeZ);
    static Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    float startPositionOffsetPowerFactor = 2;
    float endPositionOffsetPowerFactor = 1;
    Rect startXMinMax{-5, -3, 3, 5};
    Rect startYMinMax{0.5f, 0.5f, 1.5f, 1.5f};
    Rect startZMinMax{-3, -2.5f, -1.5f, -1};
    Rect endXMinMax{-2, -1, 1, 2};
    Rect endYMinMax{0.5f, 0.5f, 1, 1};
    Rect endZMinMax{-0.5f, -0.5f, 0.5f, 0.5f};
};

}  // namespace saltpaw
