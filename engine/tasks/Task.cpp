/*
 * Carries the end of one coroutine to the one that awaits it. The outcome is shared and outlives
 * the frame; settling it wakes the registered wait directly.
 */
#include "engine/tasks/Task.h"

#include "engine/app/Log.h"

namespace saltpaw {
namespace detail {

Outcome::~Outcome() {
    if (error && !isErrorSeen) Log::Exception(error, errorCalls);
}

void Outcome::Settle(TaskStatus end) {
    if (status != TaskStatus::Running) return;
    status = end;
    if (OutcomeWait* wait = std::exchange(awaiter, nullptr)) wait->Wake();
}

void Outcome::RethrowError() {
    isErrorSeen = true;
    if (error) std::rethrow_exception(error);
}

void PromiseBase::End(TaskStatus status) {
    // Destroying the frame destroys this promise, so the outcome is moved out first. The awaiter
    // then wakes after the frame's locals are gone.
    const std::shared_ptr<Outcome> kept = std::move(outcome);
    coroutine.destroy();
    kept->Settle(status);
}

OutcomeWait::OutcomeWait(std::shared_ptr<Outcome> outcome, CancellationToken token, bool reportsCancel)
    : Wait(std::move(token)), _outcome(std::move(outcome)), _reportsCancel(reportsCancel) {}

OutcomeWait::~OutcomeWait() {
    // Keeps the outcome from waking a wait that no longer exists.
    if (_outcome->awaiter == this) _outcome->awaiter = nullptr;
}

bool OutcomeWait::IsOverAtOnce() {
    if (IsOver()) return true;
    _outcome->awaiter = this;
    return false;
}

bool OutcomeWait::IsCancelled() const {
    return Wait::IsCancelled() || (_outcome->status == TaskStatus::Cancelled && !_reportsCancel);
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    // The tasks are already running, so awaiting them in turn delays none. A later failure shows
    // only when its turn comes.
    for (const Task<>& task : tasks) co_await task;
}

}  // namespace saltpaw
