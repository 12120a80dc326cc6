#pragma once

#include <memory>
#include <vector>

#include "engine/math/Ease.h"

namespace saltpaw {

class DataNode;

/// How a curve runs between its keys. It never overshoots them.
enum class CurveShape {
    Round,   ///< Leaves the first key and meets the last at speed: 0, 1, 0 is the arc of a hop.
    Smooth,  ///< At rest in the first and the last key: 0, 1, 0 is a swing.
    Linear,
    Step,  ///< Holds each key until the next.
};

/// A number that depends on time, which mostly runs from 0 to 1. Copies share the keys. It is written as
///
///     OutBack                             an `Ease`
///     0.5                                 a constant
///     [0, 1, 0]                           keys, evenly spread
///     {0: 0, 0.2: 1, 1: 0}                keys at given times
///     {keys: [0, 1, 0], shape: Linear}    either kind of keys, with a `CurveShape`
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;
    Curve(Ease ease) : _ease(ease) {}
    /// At least one key, in ascending time.
    explicit Curve(const std::vector<Key>& keys, CurveShape shape = CurveShape::Round);

    static Curve Constant(float value) { return Curve(std::vector<Key>{{0, value}}); }
    static Curve FromData(const DataNode& node) { return Read(node, 1, CurveShape::Round); }
    /// Keys without times are spread over `length`.
    static Curve Read(const DataNode& node, float length, CurveShape shape);

    /// Holds its end values before the first key and after the last.
    float Evaluate(float time) const;

private:
    struct Knot : Key {
        float slope = 0;
    };

    std::shared_ptr<const std::vector<Knot>> _knots;  ///< Null for an ease.
    Ease _ease = Ease::Linear;
    CurveShape _shape = CurveShape::Round;
};

}  // namespace saltpaw
