/*
 * Queues edits to sprites' property blocks for the late pass, with two vectors that swap roles so
 * that their storage is reused.
 */
#include "game/view/flash/MaterialBlockManager.h"

namespace saltpaw {

void MaterialBlockManager::AllocateBlock() {
    constexpr std::size_t kBusyFrame = 256;
    _cachedOrder.reserve(kBusyFrame);
    _applying.reserve(kBusyFrame);
}

void MaterialBlockManager::InputOrder(SpriteRenderer& renderer, Edit action) {
    _cachedOrder.push_back({renderer, std::move(action)});
    SetEnabled(true);
}

void MaterialBlockManager::OnLateUpdate() {
    // Comes before the edits run: one that queues another switches the pass on again, for a later
    // frame.
    SetEnabled(false);
    _applying.swap(_cachedOrder);
    for (const Order& order : _applying) {
        if (order.renderer) order.action(order.renderer->propertyBlock);
    }
    _applying.clear();
}

}  // namespace saltpaw
