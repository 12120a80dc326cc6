#pragma once

#include <chrono>

namespace saltpaw {

/// Times the window's frames: when each is due, how long the last one took, and whether the device keeps up. It is
/// told the time, and reads no clock of its own.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : _last(start), _due(start) {}

    /// At the start of a frame that should last `period`: how long it has been since the last began.
    Clock::duration Begin(Clock::time_point now, Clock::duration period);
    /// At the end of a frame: when the next is due. A frame that ran over leaves the next due at once, but does not
    /// hurry the ones after it to catch up.
    Clock::time_point End(Clock::time_point now, Clock::duration period);
    /// After a pause, which is no frame's time.
    void Resume(Clock::time_point now) { _last = now; }

    /// Once it has had `kLatenessOfSlowDevice` more late frames than timely ones, for good. A frame is late when its
    /// work, from `Begin` to `End`, took longer than its period.
    bool IsSlowDevice() const { return _isSlowDevice; }

    static constexpr int kLatenessOfSlowDevice = 20;

private:
    Clock::time_point _last, _due;
    int _lateness = 0;
    bool _isSlowDevice = false;
};

}  // namespace saltpaw
