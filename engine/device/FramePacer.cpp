#include "engine/device/FramePacer.h"

#include <algorithm>
#include <utility>

namespace saltpaw {

FramePacer::Clock::duration FramePacer::Begin(Clock::time_point now, Clock::duration /*period*/) {
    return now - std::exchange(_last, now);
}

FramePacer::Clock::time_point FramePacer::End(Clock::time_point now, Clock::duration period) {
    // A frame is late when its own work took longer than its period: one a little late each time never looks much
    // later than the one before it, yet the window then shows fewer frames than it should.
    const bool isLate = now - _last > period;
    _lateness = std::max(_lateness + (isLate ? 1 : -1), 0);
    _isSlowDevice |= _lateness > kLatenessOfSlowDevice;
    _due = std::max(_due + period, now);
    return _due;
}

}  // namespace saltpaw
