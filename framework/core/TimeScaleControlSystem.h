#pragma once

#include "engine/app/Time.h"

/// 1 is normal speed, and 0 stops game time.
namespace saltpaw::TimeScaleControlSystem {

inline float TimeScale() {
    return Time::Scale();
}

inline void SetTimeScale(float scale) {
    Time::SetScale(scale);
}

}  // namespace saltpaw::TimeScaleControlSystem
