#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/device/StackTrace.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Wait.h"

namespace saltpaw {

template <class T = void>
class Task;

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

namespace detail {

class OutcomeWait;

/// How a task ended. It outlives the coroutine's frame, for whoever still holds the `Task`.
struct Outcome {
    ~Outcome();  ///< Logs an error that nobody looked at.

    /// Records the end, unless there is one already, and wakes the awaiter.
    void Settle(TaskStatus end);
    void RethrowError();

    TaskStatus status = TaskStatus::Running;
    std::exception_ptr error;
    std::vector<void*> errorCalls;  ///< Where the error ended the task: in its coroutine, or in the caller of `Fail`.
    bool isErrorSeen = false;
    OutcomeWait* awaiter = nullptr;
};

template <class T>
struct OutcomeOf : Outcome {
    T Take() {
        RethrowError();
        return std::move(value.value());
    }

    std::optional<T> value;
};

template <>
struct OutcomeOf<void> : Outcome {
    void Take() { RethrowError(); }
};

class PromiseBase {
public:
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) { BlockPool::Free(frame, size); }

    auto final_suspend() noexcept {
        struct Finish : std::suspend_always {
            void await_suspend(std::coroutine_handle<>) const noexcept {
                promise->End(promise->outcome->error ? TaskStatus::Failed : TaskStatus::Succeeded);
            }
            PromiseBase* promise;
        };
        return Finish{{}, this};
    }

    // Inlined, so that the calls start in the coroutine's own frame, which is still there while its error is handled.
    [[gnu::always_inline]] void unhandled_exception() {
        outcome->error = std::current_exception();
        outcome->errorCalls = CallStack();
    }

    /// Destroys the suspended coroutine and reports it cancelled.
    void Abandon() { End(TaskStatus::Cancelled); }

    std::coroutine_handle<> coroutine;
    std::shared_ptr<Outcome> outcome;
    CancellationToken lifetime;  ///< A routine's: it holds for every wait, beside the wait's own token.

private:
    void End(TaskStatus status);
};

template <class T>
struct PromiseOf : PromiseBase {
    void return_value(T value) { static_cast<OutcomeOf<T>&>(*outcome).value.emplace(std::move(value)); }
};

template <>
struct PromiseOf<void> : PromiseBase {
    void return_void() {}
};

/// Waits for another coroutine, and goes on in the very call in which that one ends.
class OutcomeWait : public Wait {
public:
    OutcomeWait(std::shared_ptr<Outcome> outcome, CancellationToken token, bool reportsCancel);
    ~OutcomeWait() override;

protected:
    bool IsOverAtOnce() override;
    bool IsOver() override { return _outcome->status != TaskStatus::Running; }
    bool IsCancelled() const override;

    std::shared_ptr<Outcome> _outcome;

private:
    friend struct Outcome;
    bool _reportsCancel;
};

}  // namespace detail

/// A coroutine on the frame loop.
///
/// - It starts eagerly: the call runs up to the first real wait.
/// - It belongs to nobody. It goes on while its object is switched off and when this handle is dropped, until a token
///   that it waits on is cancelled.
/// - Cancellation throws nothing: the coroutine just never passes that wait, and neither does one that awaits it,
///   unless it awaits `WasCancelled()`. The frames are destroyed later, never from inside themselves.
/// - An exception passes to the awaiter, or to the error log when there is none.
///
/// Take parameters by value, and never write a coroutine as a capturing lambda. A task has one awaiter at most.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseOf<T> {
        Task get_return_object() {
            auto made = BlockPool::MakeShared<detail::OutcomeOf<T>>();
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            this->outcome = made;
            return Task(std::move(made));
        }

        std::suspend_never initial_suspend() const noexcept { return {}; }
    };

    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    /// Lets the task run on with nobody waiting for it.
    void Forget() { _outcome.reset(); }

    TaskStatus Status() const { return _outcome->status; }
    bool IsDone() const { return Status() != TaskStatus::Running; }

    /// The value of a task that succeeded; throws what a failed one threw.
    T Result() { return _outcome->Take(); }

    auto operator co_await() const { return Awaiter(_outcome, {}, false); }

    /// Awaits like `co_await task`, but the awaiter also ends when `token` is cancelled. The task itself goes on.
    auto UnlessCancelled(CancellationToken token) const { return Awaiter(_outcome, std::move(token), false); }

    /// Awaits the end of the task and gives true if it was cancelled, in place of ending the awaiter with it.
    auto WasCancelled() const { return CancelAwaiter(_outcome, {}, true); }

private:
    template <class>
    friend class TaskCompletion;

    struct Awaiter : detail::OutcomeWait {
        using OutcomeWait::OutcomeWait;
        T await_resume() { return static_cast<detail::OutcomeOf<T>&>(*_outcome).Take(); }
    };

    struct CancelAwaiter : detail::OutcomeWait {
        using OutcomeWait::OutcomeWait;

        bool await_resume() {
            _outcome->RethrowError();
            return _outcome->status == TaskStatus::Cancelled;
        }
    };

    explicit Task(std::shared_ptr<detail::OutcomeOf<T>> outcome) : _outcome(std::move(outcome)) {}

    std::shared_ptr<detail::OutcomeOf<T>> _outcome;
};

/// Makes a task out of a callback. The first way of ending it counts, and its awaiter runs inside that call. Copies
/// share the task. End it on the main thread: from another, go through the `Dispatcher`.
template <class T = void>
class TaskCompletion {
public:
    Task<T> GetTask() const { return Task<T>(_outcome); }
    bool IsDone() const { return _outcome->status != TaskStatus::Running; }

    template <class... Value>
    void Succeed(Value&&... value) const {
        if (IsDone()) return;
        if constexpr (!std::is_void_v<T>) _outcome->value.emplace(std::forward<Value>(value)...);
        Settle(TaskStatus::Succeeded);
    }

    void Fail(std::exception_ptr error) const {
        if (IsDone()) return;
        _outcome->error = std::move(error);
        _outcome->errorCalls = CallStack();
        Settle(TaskStatus::Failed);
    }

    void Cancel() const { Settle(TaskStatus::Cancelled); }

private:
    void Settle(TaskStatus status) const {
        const auto kept = _outcome;  // The awaiter may destroy this object.
        kept->Settle(status);
    }

    std::shared_ptr<detail::OutcomeOf<T>> _outcome = BlockPool::MakeShared<detail::OutcomeOf<T>>();
};

/// Ends when all have ended, or with the first of the list that fails or is cancelled.
Task<> WhenAll(std::vector<Task<>> tasks);

template <std::same_as<Task<>>... Tasks>
Task<> WhenAll(Tasks... tasks) {
    std::vector<Task<>> all;
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

}  // namespace saltpaw
