#pragma once

#include <utility>

#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

namespace saltpaw::KestrovFramework::Common {

/// A signal that releases one waiting routine. Given before anybody waits, it is kept for the next. Once it is
/// destroyed, those who still wait never go on.
class WaitForSignal {
public:
    void Signal() { _signal = true; }

    Routine Wait() { return WaitFor(this, _life.Token()); }

protected:
    bool Consume() { return std::exchange(_signal, false); }

    CancellationSource _life;

private:
    static Routine WaitFor(WaitForSignal* signal, CancellationToken life) {
        co_await WaitUntil([signal] { return signal->Consume(); }, life);
    }

    bool _signal = false;
};

/// The same for tasks.
class AwaitForSignal : public WaitForSignal {
public:
    /// Uses up the next signal, with nobody waiting for that.
    void Wait() { TaskWait().Forget(); }

    Task<> TaskWait() {
        co_await WaitUntil([this] { return Consume(); }, _life.Token());
    }
};

}  // namespace saltpaw::KestrovFramework::Common
