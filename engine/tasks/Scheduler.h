#pragma once

#include "engine/core/ActiveList.h"
#include "engine/tasks/Wait.h"

namespace saltpaw {

/// Knows every suspended coroutine, by the wait that it stands in. It wakes them in the order they began to wait, and
/// destroys the cancelled ones.
class Scheduler {
public:
    ~Scheduler() { AbandonAll(); }

    void Run(TaskStep step);

    /// Destroys every suspended coroutine; none of them runs again.
    void AbandonAll();

    std::size_t WaitingCount() const { return _update.Size() + _last.Size(); }

private:
    friend class Wait;
    ActiveList<Wait>& Waits(TaskStep step) { return step == TaskStep::Update ? _update : _last; }

    ActiveList<Wait> _update;
    ActiveList<Wait> _last;
};

}  // namespace saltpaw
