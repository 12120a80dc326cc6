/*
 * Starts routines and ties them to a lifetime that can be stopped. A routine stays suspended until
 * a handle or an awaiting routine takes its promise and resumes it; one that nobody began is
 * abandoned by its last holder.
 */
#include "engine/tasks/Routine.h"

namespace saltpaw {

Routine Routine::promise_type::get_return_object() {
    coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
    outcome = BlockPool::MakeShared<detail::OutcomeOf<void>>();
    return Routine(*this);
}

Routine::~Routine() {
    if (_unstarted) _unstarted->Abandon();
}

Routine::Nested::Nested(Routine&& routine)
    : OutcomeWait(routine._unstarted->outcome, {}, false), _unstarted(std::exchange(routine._unstarted, nullptr)) {}

Routine::Nested::~Nested() {
    if (_unstarted) _unstarted->Abandon();
}

bool Routine::Nested::IsOverAtOnce() {
    // Sharing the lifetime makes a stop of the outer routine reach this one too.
    _unstarted->lifetime = Waiter()->lifetime;
    // Cleared before resuming, because the routine may end and destroy its frame within this call.
    std::exchange(_unstarted, nullptr)->coroutine.resume();
    return OutcomeWait::IsOverAtOnce();
}

RoutineHandle::RoutineHandle(Routine& routine)
    : _lifetime(BlockPool::MakeShared<detail::CancellationState>()), _outcome(routine._unstarted->outcome) {
    routine._unstarted->lifetime = _lifetime;
}

void RoutineHandle::Begin(Routine routine) {
    std::exchange(routine._unstarted, nullptr)->coroutine.resume();
}

bool RoutineHandle::IsRunning() const {
    // A stopped routine counts as ended even while its frame still awaits destruction.
    return !_outcome.expired() && !_lifetime.IsCancelled();
}

void RoutineHandle::Stop() {
    if (_lifetime._state) _lifetime._state->Cancel();
}

}  // namespace saltpaw
