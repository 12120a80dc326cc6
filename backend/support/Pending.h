#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tasks/Wait.h"

namespace saltpaw {

template <class T>
class Promise;

/// A result that some thread will deliver. Unlike a Task it may be made, completed and read on any thread; a task that
/// awaits one goes on in the frame loop, on the main thread. Copies share the one result.
template <class T = std::monostate>
class Pending {
public:
    using Continuation = std::function<void(const Pending&)>;

    static Pending Ready(T value = {}) {
        const Promise<T> promise;
        promise.Resolve(std::move(value));
        return promise.Result();
    }

    static Pending Failed(std::exception_ptr failure) {
        const Promise<T> promise;
        promise.Reject(std::move(failure));
        return promise.Result();
    }

    bool IsDone() const {
        const std::lock_guard lock(_state->mutex);
        return _state->IsDone();
    }

    /// Blocks until the result is there, and returns it or throws its failure.
    T Get() const {
        std::unique_lock lock(_state->mutex);
        _state->done.wait(lock, [this] { return _state->IsDone(); });
        if (_state->failure) std::rethrow_exception(_state->failure);
        return *_state->value;
    }

    /// Runs `continuation` on the thread that delivers the result, or at once if it is there already.
    void Then(Continuation continuation) const {
        std::unique_lock lock(_state->mutex);
        if (!_state->IsDone()) return _state->continuations.push_back(std::move(continuation));
        lock.unlock();
        continuation(*this);
    }

    /// The result of `step`, run like a continuation. What it throws becomes the failure.
    template <class Step>
    auto Map(Step step) const {
        using Result = std::invoke_result_t<Step, const Pending&>;
        const Promise<Result> mapped;
        Then([mapped, step = std::move(step)](const Pending& done) {
            std::optional<Result> result;
            try {
                result.emplace(step(done));
            } catch (...) {
                return mapped.Reject(std::current_exception());
            }
            mapped.Resolve(std::move(*result));
        });
        return mapped.Result();
    }

    auto operator co_await() const { return Awaiter(*this); }

private:
    friend class Promise<T>;

    class Awaiter final : public Wait {
    public:
        explicit Awaiter(Pending pending) : Wait({}), _pending(std::move(pending)) {}
        T await_resume() const { return _pending.Get(); }

    private:
        bool IsOverAtOnce() override { return IsOver(); }
        bool IsOver() override { return _pending.IsDone(); }

        Pending _pending;
    };

    struct State {
        bool IsDone() const { return value || failure; }

        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> value;
        std::exception_ptr failure;
        std::vector<Continuation> continuations;
    };

    Pending() = default;

    /// Stores the first outcome only, and hands back the continuations that waited for it.
    std::vector<Continuation> Settle(std::optional<T> value, std::exception_ptr failure) const {
        const std::lock_guard lock(_state->mutex);
        if (_state->IsDone()) return {};
        _state->value = std::move(value);
        _state->failure = std::move(failure);
        _state->done.notify_all();
        return std::exchange(_state->continuations, {});
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The delivering end of a Pending. If its last copy goes without an outcome, as at shutdown, the result fails so that
/// nobody waits for ever, but no continuation runs: its owner may be half gone.
template <class T = std::monostate>
class Promise {
public:
    const Pending<T>& Result() const { return _owner->result; }

    void Resolve(T value = {}) const { Finish(std::move(value), nullptr); }
    void Reject(std::exception_ptr failure) const { Finish(std::nullopt, std::move(failure)); }

private:
    struct Owner {
        ~Owner() {
            if (result.IsDone()) return;
            result.Settle(std::nullopt, std::make_exception_ptr(std::runtime_error("The operation was abandoned.")));
        }

        Pending<T> result;
    };

    void Finish(std::optional<T> value, std::exception_ptr failure) const {
        const Pending<T> result = Result();
        for (const auto& continuation : result.Settle(std::move(value), std::move(failure))) continuation(result);
    }

    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
};

}  // namespace saltpaw
