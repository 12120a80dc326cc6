#pragma once

#include <functional>

namespace saltpaw {

/// Runs the dive's two displays: the oxygen screen, which keeps the countdown, and the depth.
class OxygenSystem {
public:
    void OnEnterDiving(float oxygenDuration, std::function<void()> onAfterDuration);
    /// Up to a full tank.
    void GetBuffOxygenRecovery(float duration);
    /// Surfacing has begun: the countdown stops, and its completion never runs.
    void OnExitDiving();
    void OnLeaveDiving();
};

}  // namespace saltpaw
