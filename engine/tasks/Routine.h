#pragma once

#include "engine/tasks/Task.h"

namespace saltpaw {

/// A coroutine that belongs to a component. It waits for the same things as a `Task` and needs no token: it ends when
/// it is stopped, or when its owner's object is switched off or destroyed.
///
/// Calling one runs nothing yet. It begins, and runs up to its first wait, when it is given to
/// `Component::StartRoutine` or awaited by another routine, with which it then ends.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseOf<void> {
        Routine get_return_object();
        std::suspend_always initial_suspend() const noexcept { return {}; }
    };

    Routine(Routine&& other) noexcept : _unstarted(std::exchange(other._unstarted, nullptr)) {}
    ~Routine();

    auto operator co_await() && { return Nested(std::move(*this)); }

private:
    friend class RoutineHandle;

    class Nested : public detail::OutcomeWait {
    public:
        explicit Nested(Routine&& routine);
        ~Nested() override;
        void await_resume() { _outcome->RethrowError(); }

    private:
        bool IsOverAtOnce() override;
        promise_type* _unstarted;
    };

    explicit Routine(promise_type& promise) : _unstarted(&promise) {}

    promise_type* _unstarted;
};

/// Names one started routine. A default handle, and one whose routine has ended, are inert.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// The routine, and those it awaits, never pass another wait.
    void Stop();

private:
    friend class Component;

    /// Takes the routine over without running it, so that it can be listed before it can stop itself.
    explicit RoutineHandle(Routine& routine);
    static void Begin(Routine routine);

    CancellationToken _lifetime;
    std::weak_ptr<detail::Outcome> _outcome;
};

}  // namespace saltpaw
