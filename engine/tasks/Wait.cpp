/*
 * Suspends a coroutine until its condition holds or it is cancelled. Suspend enters the wait in
 * the scheduler's list, Poll tests it, and Wake resumes the coroutine or destroys it.
 */
#include "engine/tasks/Wait.h"

#include "engine/app/PerApp.h"
#include "engine/app/Time.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace saltpaw {
namespace {

// Lets a delay of a whole number of frames end on that frame, whatever the rounding.
constexpr double kSlack = 1e-5;

}  // namespace

bool Wait::IsCancelled() const {
    return _token.IsCancelled() || _waiter->lifetime.IsCancelled();
}

bool Wait::Suspend(detail::PromiseBase& waiter) {
    _waiter = &waiter;
    // Checked again because IsOverAtOnce can run other code that cancels. A cancelled wait is
    // still listed, so its frame is destroyed later and not from inside itself.
    if (!IsCancelled() && IsOverAtOnce() && !IsCancelled()) return false;
    _startFrame = _step == TaskStep::Update ? Time::Frame() : 0;
    PerApp<Scheduler>().Waits(_step).Add(_entry, *this);
    return true;
}

void Wait::Poll(std::uint64_t frame) {
    if (!IsCancelled()) {
        // An update wait begun in frame 7 can't end by polling before frame 8, but a cancelled one
        // skips this test.
        if (frame == _startFrame) return;
        try {
            if (!IsOver()) return;
        } catch (...) {
            _error = std::current_exception();
        }
    }
    Wake();
}

void Wait::Wake() {
    // Must come first: either branch may destroy this object.
    _entry.Leave();
    if (IsCancelled()) {
        _waiter->Abandon();
    } else {
        _waiter->coroutine.resume();
    }
}

Delay::Delay(double seconds, CancellationToken token) : Wait(std::move(token)), _end(Time::Now() + seconds - kSlack) {}

bool Delay::IsOver() {
    return Time::Now() >= _end;
}

UnscaledDelay::UnscaledDelay(double seconds, CancellationToken token)
    : Wait(std::move(token)), _end(Time::UnscaledNow() + seconds - kSlack) {}

bool UnscaledDelay::IsOver() {
    return Time::UnscaledNow() >= _end;
}

}  // namespace saltpaw
