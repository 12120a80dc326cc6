/*
 * Blends between the two colours around a position.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Keys.h"

namespace saltpaw {

Gradient Gradient::FromData(const DataNode& node) {
    return Gradient(ReadKeysAs<Key>(node));
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *std::prev(next);
    // The next key is strictly later than `time`, so the stretch has a length. Halfway between
    // alpha 1 and 0 gives 0.5.
    return next == _keys.end() ? from.value : Lerp(from.value, next->value, InverseLerp(from.time, next->time, time));
}

}  // namespace saltpaw
