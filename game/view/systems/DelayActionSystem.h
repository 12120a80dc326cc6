#pragma once

#include <functional>

#include "engine/tasks/Task.h"

namespace saltpaw {

/// Tests a condition at once and then at an interval: the rhythm of serving, cleaning and collecting.
class DelayActionSystem {
public:
    using Action = std::function<void()>;

    /// `action` runs on every true test, after `onceTrueAction` if it is the first since the start or since a false
    /// one. `onceFalseAction` runs on each change from true to false. Any of the three may be empty.
    void Initialize(std::function<bool()> isTrue, Action onceTrueAction, Action onceFalseAction, Action action,
                    float delay);

    void StartAction() { Poll(_tokenSource.Restart()).Forget(); }
    void StopAction() { _tokenSource.Cancel(); }

private:
    Task<> Poll(CancellationToken token);

    std::function<bool()> _isTrue;
    Action _onceTrueAction;
    Action _onceFalseAction;
    Action _action;
    float _delay = 0;
    CancellationSource _tokenSource;
};

}  // namespace saltpaw
