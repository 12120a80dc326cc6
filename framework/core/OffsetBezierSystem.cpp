/*
 * Finds random control points for a curve by adding scaled offsets to a given position. GetPoint1
 * and GetPoint2 pick the settings for the start or the end and hand them to GetPoint, which draws
 * each axis on its own.
 */
#include "framework/core/OffsetBezierSystem.h"

#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"

namespace saltpaw {
namespace {

// The Rect serves as four numbers, not as an area: x to y is one range, width to height the other.
// {-5, -3, 3, 5} leaves out the middle between -3 and 3.
float DrawFromEither(const Rect& ranges) {
    return Random::Range(0, 2) == 1 ? Random::Range(ranges.width, ranges.height) : Random::Range(ranges.x, ranges.y);
}

}  // namespace

void OffsetBezierSystem::Describe(Fields& fields) {
    fields("startPositionOffsetPowerFactor", startPositionOffsetPowerFactor);
    fields("endPositionOffsetPowerFactor", endPositionOffsetPowerFactor);
    fields("startXMinMax", startXMinMax);
    fields("startYMinMax", startYMinMax);
    fields("startZMinMax", startZMinMax);
    fields("endXMinMax", endXMinMax);
    fields("endYMinMax", endYMinMax);
    fields("endZMinMax", endZMinMax);
}

Vec3 OffsetBezierSystem::GetPoint1(Vec3 position, Vec3 direction) const {
    return GetPoint(position, direction, startPositionOffsetPowerFactor, startXMinMax, startYMinMax, startZMinMax);
}

Vec3 OffsetBezierSystem::GetPoint2(Vec3 position, Vec3 direction) const {
    return GetPoint(position, direction, endPositionOffsetPowerFactor, endXMinMax, endYMinMax, endZMinMax);
}

// The factor scales the offset alone: a drawn -4 with a factor of 2 moves the point by -8.
Vec3 OffsetBezierSystem::GetPoint(Vec3 position, Vec3 /*direction*/, float powerFactor, const Rect& rangeX,
                                  const Rect& rangeY, const Rect& rangeZ) {
    // Braces, so that the draws come in this order.
    return position + Vec3{DrawFromEither(rangeX), DrawFromEither(rangeY), DrawFromEither(rangeZ)} * powerFactor;
}

Vec3 OffsetBezierSystem::Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Pimble::Bezier(p0, p1, p2, p3, t);
}

}  // namespace saltpaw
