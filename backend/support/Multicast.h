#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "backend/support/Guarded.h"

namespace saltpaw {

/// An ordered list of actions that only grows, and that any thread may add to or run.
template <class... Args>
class Multicast {
public:
    using Action = std::function<void(Args...)>;

    /// An empty action adds nothing.
    Multicast& operator+=(Action action) {
        if (action) _actions.Edit([&](auto& actions) { actions.push_back(std::move(action)); });
        return *this;
    }

    /// One action that runs the entries present now.
    Action Snapshot() const {
        return [actions = _actions.Get()](Args... args) {
            for (const auto& action : actions) action(args...);
        };
    }

    void operator()(Args... args) const { Snapshot()(args...); }

private:
    Guarded<std::vector<Action>> _actions;
};

}  // namespace saltpaw
