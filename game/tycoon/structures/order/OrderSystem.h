#pragma once

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace saltpaw::Structure::Order {

/// Tries to take an order at once, and then twice a second until it is stopped.
class OrderSystem {
public:
    void Initialize(Handler<> orderingAction) { _orderingAction = std::move(orderingAction); }
    void StartOrdering() { OrderingTask(_tokenSource.Restart()).Forget(); }
    void StopOrdering() { _tokenSource.Cancel(); }

private:
    Task<> OrderingTask(CancellationToken token);

    Handler<> _orderingAction;
    CancellationSource _tokenSource;
};

}  // namespace saltpaw::Structure::Order
