#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/core/Singleton.h"

namespace saltpaw {

/// Collects a frame's edits to property blocks and applies them in one late pass, in the order they came. It is
/// switched off while there are none.
class MaterialBlockManager final : public SceneSingleton<MaterialBlockManager> {
public:
    using Edit = Handler<MaterialBlock&>;

    void Initialize() { AllocateBlock(); }
    /// Makes room for a busy frame's edits.
    void AllocateBlock();

    /// An edit for a renderer that is gone by the late pass is dropped.
    void InputOrder(SpriteRenderer& renderer, Edit action);

private:
    struct Order {
        Ref<SpriteRenderer> renderer;
        Edit action;
    };

    void OnCreate() override { AllocateBlock(); }
    void OnLateUpdate() override;

    std::vector<Order> _cachedOrder;
    std::vector<Order> _applying;
};

}  // namespace saltpaw
