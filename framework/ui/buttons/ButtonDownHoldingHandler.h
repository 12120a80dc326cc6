#pragma once

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

/// Calls its listeners at `Start`, and then once a frame until `End`.
class ButtonDownHoldingHandler {
public:
    void Start() { Process(_tokenSource.Restart()).Forget(); }
    void End() { _tokenSource.Cancel(); }

    /// An action is listed at most once.
    void AddListener(Handler<> action) { eventAction += std::move(action); }
    void RemoveListener(const Handler<>& action) { eventAction -= action; }

private:
    Task<> Process(CancellationToken token);

    Event<> eventAction;
    CancellationSource _tokenSource;
};

}  // namespace saltpaw
