#pragma once

#include <cstdint>

namespace saltpaw {

/// How a motion spends its time: "in" starts gently, "out" ends gently.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The progress made at the fraction `t` of the time: exactly 0 at 0 and 1 at 1. The "back" eases overshoot between.
float Evaluate(Ease ease, float t);

}  // namespace saltpaw
