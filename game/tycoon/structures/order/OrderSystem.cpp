/*
 * Runs the order loop: each pass calls the action first, then waits on the token that ends it.
 */
#include "game/tycoon/structures/order/OrderSystem.h"

namespace saltpaw::Structure::Order {

Task<> OrderSystem::OrderingTask(CancellationToken token) {
    constexpr double kInterval = 0.5;
    while (true) {
        _orderingAction();
        co_await Delay(kInterval, token);
    }
}

}  // namespace saltpaw::Structure::Order
