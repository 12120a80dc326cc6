#include "engine/device/FramePacer.h"

#include <algorithm>
#include <utility>

namespace saltpaw {
namespace {

/// A frame is late from this many periods on.
constexpr double kLateFrame = 1.25;

}  // namespace

FramePacer::Clock::duration FramePacer::Begin(Clock::time_point now, Clock::duration period) {
    const Clock::duration elapsed = now - std::exchange(_last, now);
    const bool isLate = elapsed > std::chrono::duration_cast<Clock::duration>(period * kLateFrame);
    _lateness = std::max(_lateness + (isLate ? 1 : -1), 0);
    _isSlowDevice |= _lateness > kLatenessOfSlowDevice;
    return elapsed;
}

FramePacer::Clock::time_point FramePacer::End(Clock::time_point now, Clock::duration period) {
    _due = std::max(_due + period, now);
    return _due;
}

}  // namespace saltpaw
