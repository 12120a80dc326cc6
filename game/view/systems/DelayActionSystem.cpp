/*
 * Runs callbacks from a polling task that compares each test of the condition with the one before.
 * Starting again restarts the token source.
 */
#include "game/view/systems/DelayActionSystem.h"

namespace saltpaw {

void DelayActionSystem::Initialize(std::function<bool()> isTrue, Action onceTrueAction, Action onceFalseAction,
                                   Action action, float delay) {
    _isTrue = std::move(isTrue);
    _onceTrueAction = std::move(onceTrueAction);
    _onceFalseAction = std::move(onceFalseAction);
    _action = std::move(action);
    _delay = delay;
}

Task<> DelayActionSystem::Poll(CancellationToken token) {
    // Starting from false, a first false test runs no `_onceFalseAction`, while a first true one
    // counts as a change.
    bool wasTrue = false;
    while (true) {
        const bool isTrue = _isTrue();
        const Action& onChange = isTrue ? _onceTrueAction : _onceFalseAction;
        if (std::exchange(wasTrue, isTrue) != isTrue && onChange) onChange();
        if (isTrue && _action) _action();
        co_await Delay(_delay, token);
    }
}

}  // namespace saltpaw
