#pragma once

// What a task or a routine can wait for. A coroutine never passes a wait whose token is cancelled, and no wait
// allocates.

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/ActiveList.h"
#include "engine/tasks/Cancellation.h"

namespace saltpaw {

namespace detail {
class PromiseBase;
}

/// Where in the frame a wait is looked at: after `OnUpdate`, or after `OnLateUpdate`.
enum class TaskStep { Update, Last };

/// The base of all waits. It lives in the waiting coroutine's frame, and the scheduler asks it `IsOver` once in every
/// later frame. To make something awaitable, derive from this.
class [[nodiscard]] Wait {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) {
        return Suspend(coroutine.promise());
    }

    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
    }

protected:
    explicit Wait(CancellationToken token, TaskStep step = TaskStep::Update) : _token(std::move(token)), _step(step) {}
    virtual ~Wait() = default;

    /// Whether the coroutine may go on without waiting at all.
    virtual bool IsOverAtOnce() { return false; }
    virtual bool IsOver() = 0;
    virtual bool IsCancelled() const;

    /// Ends the wait now, in place of the scheduler's next look. The wait is gone when this returns.
    void Wake();

    detail::PromiseBase* Waiter() const { return _waiter; }

private:
    friend class Scheduler;

    bool Suspend(detail::PromiseBase& waiter);
    void Poll(std::uint64_t frame);

    CancellationToken _token;
    TaskStep _step;
    std::uint64_t _startFrame = 0;
    detail::PromiseBase* _waiter = nullptr;
    std::exception_ptr _error;
    ActiveList<Wait>::Entry _entry;
};

class [[nodiscard]] NextFrame final : public Wait {
public:
    explicit NextFrame(CancellationToken token = {}) : Wait(std::move(token)) {}

private:
    bool IsOver() override { return true; }
};

/// Waits for the last step of this frame, or of the next when that step has begun.
class [[nodiscard]] EndOfFrame final : public Wait {
public:
    explicit EndOfFrame(CancellationToken token = {}) : Wait(std::move(token), TaskStep::Last) {}

private:
    bool IsOver() override { return true; }
};

/// Waits that many seconds of game time, and at least one frame.
class [[nodiscard]] Delay final : public Wait {
public:
    explicit Delay(double seconds, CancellationToken token = {});

private:
    bool IsOver() override;
    double _end;
};

/// Waits that many seconds whatever the time scale, and at least one frame.
class [[nodiscard]] UnscaledDelay final : public Wait {
public:
    explicit UnscaledDelay(double seconds, CancellationToken token = {});

private:
    bool IsOver() override;
    double _end;
};

/// Tests the condition at once, then once a frame. What it throws passes to the coroutine.
template <class Condition>
class [[nodiscard]] WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition, CancellationToken token = {})
        : Wait(std::move(token)), _condition(std::move(condition)) {}

private:
    bool IsOverAtOnce() override { return IsOver(); }
    bool IsOver() override { return static_cast<bool>(_condition()); }
    Condition _condition;
};

template <class Condition>
auto WaitWhile(Condition condition, CancellationToken token = {}) {
    return WaitUntil([condition = std::move(condition)]() mutable { return !condition(); }, std::move(token));
}

}  // namespace saltpaw
