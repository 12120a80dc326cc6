/*
 * Prepares a slope for each key once, so that evaluation only has to find the stretch around a
 * time and blend its two ends. A curve without knots passes the time to its `Ease` instead.
 */
#include "engine/math/Curve.h"

#include "engine/math/Keys.h"

namespace saltpaw {

Curve::Curve(const std::vector<Key>& keys, CurveShape shape) : _shape(shape) {
    std::vector<Knot> knots;
    knots.reserve(keys.size());
    for (const Key& key : keys) knots.push_back({key});
    const auto rise = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };

    // The harmonic mean of the neighbouring slopes is small enough never to overshoot.
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        // Slopes of 1 and 3 give 1.5. Where the direction turns or a side is flat, the slope stays
        // 0, so a peak is not exceeded.
        const float product = rise(i - 1) * rise(i);
        if (product > 0) knots[i].slope = 2 * product / (rise(i - 1) + rise(i));
    }
    if (shape == CurveShape::Round && last == 1) {
        _shape = CurveShape::Linear;
    } else if (shape == CurveShape::Round && last > 1) {
        // These slopes make parabolas of the first and the last stretch.
        knots[0].slope = 2 * rise(0) - knots[1].slope;
        // For 0, 1, 0 at times 0, 0.5, 1 the rises are 2 and -2, so the slopes become 4, 0 and -4.
        knots[last].slope = 2 * rise(last - 1) - knots[last - 1].slope;
    }
    _knots = std::make_shared<const std::vector<Knot>>(std::move(knots));
}

Curve Curve::Read(const DataNode& node, float length, CurveShape shape) {
    if (node.IsScalar()) {
        // A scalar that names no `Ease`, such as 0.5, goes on to be read as a single key.
        if (const std::optional<Ease> ease = ParseEnum<Ease>(node.Text())) return *ease;
    }
    const DataNode* keys = &node;
    if (node.IsMap() && node.Find("keys")) {
        Fields fields(node, nullptr);
        keys = fields.Take("keys");
        fields("shape", shape);
        fields.RejectUnknownKeys();
    }
    return Curve(ReadKeysAs<Key>(*keys, length), shape);
}

float Curve::Evaluate(float time) const {
    if (!_knots) return saltpaw::Evaluate(_ease, time);
    // Finds the first knot later than `time`, so a time exactly on a knot starts the stretch after
    // it.
    const auto next = std::ranges::upper_bound(*_knots, time, {}, &Knot::time);
    if (next == _knots->begin()) return next->value;
    const Knot& from = *std::prev(next);
    if (next == _knots->end() || _shape == CurveShape::Step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (_shape == CurveShape::Linear) return Lerp(from.value, next->value, t);
    // The slope part of a cubic Hermite curve; it vanishes at both ends, so the keys are met
    // exactly.
    const float bend = t * (1 - t) * ((1 - t) * from.slope - t * next->slope) * span;
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace saltpaw
