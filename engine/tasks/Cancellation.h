#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/BlockPool.h"

namespace saltpaw {

namespace detail {

struct CancellationState {
    using Callback = std::function<void()>;

    void Cancel();

    bool isCancelled = false;
    std::vector<Callback, BlockPool::Allocator<Callback>> callbacks;
};

}  // namespace detail

/// Tells a task that it should stop. Cheap to copy; `CancellationToken{}` is never cancelled. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _state && _state->isCancelled; }

    /// Runs `callback` inside the call that cancels, or now if that has happened.
    void OnCancel(std::function<void()> callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;
    friend class RoutineHandle;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

/// The owner's end of a token. A source that is destroyed stops its tasks, without running callbacks, so a task never
/// wakes into an owner that is gone.
class CancellationSource {
public:
    CancellationSource() = default;
    CancellationSource(CancellationSource&&) = default;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    ~CancellationSource();

    /// The token of the current run. After a `Cancel` it is the token of a new one.
    CancellationToken Token();

    /// Cancels the current run, if there is one, and gives the token of the next.
    CancellationToken Restart();

    /// Runs the token's callbacks at once. No task passes another wait on that token.
    void Cancel();

    /// Whether a token has been given out and not been cancelled.
    bool IsRunning() const { return _state != nullptr; }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace saltpaw
