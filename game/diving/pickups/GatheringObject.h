#pragma once

#include "engine/tasks/Task.h"
#include "framework/core/pool/RecycleObject.h"
#include "game/view/systems/CircleTimerSystem.h"

namespace saltpaw {

class ParticleSystem;

/// Something on the sea bed that the cat gathers by staying beside it. Swimming off too early starts the time anew.
class GatheringObject final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;

    /// `onGathered` runs after the drop, just before it goes back to its pool.
    void OnSpawn(Handler<GatheringObject&> onGathered);
    /// Makes it a mere picture, for the restaurant.
    void OnStartThrow();

    int ItemDropId() const { return itemDropId; }

private:
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;
    Task<> Gather(CancellationToken token);

    int itemDropId = 0;
    Ref<Collider2D> collider2D;
    Ref<ParticleSystem> fxAura;  ///< Optional.
    CircleTimerSystem circleTimerSystem;

    float _farmingTime = 0;
    Handler<GatheringObject&> _onGathered;
};

}  // namespace saltpaw
