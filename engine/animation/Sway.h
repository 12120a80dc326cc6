#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace saltpaw {

/// Swings its object about the pose it was created in, for ever: a tail, a frond, a boat at anchor.
///
/// It writes only the parts of the pose that it has a swing for, so other code may own the rest. Each starts at a point
/// of the cycle of its own, unless an object above it sways too: then it keeps time with that one.
class Sway final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float angle = 0;   ///< Degrees to each side.
    Vec2 offset;       ///< Units to each side.
    Vec2 stretch;      ///< The share of its size by which it grows and shrinks.
    float period = 2;  ///< Seconds.
    float lag = 0;     ///< The share of a period by which it trails the sway above it.

    Vec3 _restPosition;
    Quat _restRotation;
    Vec3 _restScale;
    float _phase = 0;
};

}  // namespace saltpaw
