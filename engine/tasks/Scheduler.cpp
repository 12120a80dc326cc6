#include "engine/tasks/Scheduler.h"

#include "engine/app/Time.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

void Scheduler::Run(TaskStep step) {
    const std::uint64_t frame = Time::Frame();
    Waits(step).ForEach([frame](Wait& wait) { wait.Poll(frame); });
}

void Scheduler::AbandonAll() {
    const auto abandon = [](Wait& wait) {
        // Not even an awaiter that asked to hear of a cancellation may run now.
        wait._waiter->outcome->awaiter = nullptr;
        wait._waiter->Abandon();
    };
    while (WaitingCount() > 0) {
        _update.ForEach(abandon);
        _last.ForEach(abandon);
    }
}

}  // namespace saltpaw
