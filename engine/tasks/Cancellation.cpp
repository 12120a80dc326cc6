/*
 * Shares one cancelled flag and a callback list between a source and its tokens. The state is made
 * when a token is first asked for and dropped by the source on cancelling, so each run has its
 * own.
 */
#include "engine/tasks/Cancellation.h"

#include <utility>

#include "engine/app/Log.h"

namespace saltpaw {

void detail::CancellationState::Cancel() {
    // Set before the callbacks run, so one that they register on this token runs at once and isn't
    // added to a list already taken.
    isCancelled = true;
    for (const Callback& callback : std::exchange(callbacks, {})) Log::Guarded(callback);
}

void CancellationToken::OnCancel(std::function<void()> callback) const {
    if (IsCancelled()) {
        callback();
    } else if (_state) {
        _state->callbacks.push_back(std::move(callback));
    }
}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    const CancellationSource replaced(std::move(*this));
    _state = std::move(other._state);
    return *this;
}

CancellationSource::~CancellationSource() {
    if (!_state) return;
    _state->isCancelled = true;
    _state->callbacks.clear();
}

CancellationToken CancellationSource::Token() {
    if (!_state) _state = BlockPool::MakeShared<detail::CancellationState>();
    return CancellationToken(_state);
}

CancellationToken CancellationSource::Restart() {
    Cancel();
    return Token();
}

void CancellationSource::Cancel() {
    // Detached first, so a callback that asks this source for a token gets a new run.
    if (const auto state = std::exchange(_state, nullptr)) state->Cancel();
}

}  // namespace saltpaw
