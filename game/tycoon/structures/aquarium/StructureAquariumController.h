#pragma once

#include "game/tycoon/structures/BaseStructureController.h"
#include "game/tycoon/structures/aquarium/CreatureControlSystem.h"

namespace saltpaw {

/// A tank of sea creatures, for show. They are out of their pools for as long as a visit to the restaurant lasts.
class StructureAquariumController final : public BaseStructureController {
public:
    void Describe(Fields& fields) override;
    void Unlock(bool useEffect) override;

private:
    void OnOnceInitialize() override;
    void _OnEnterTycoon() override;
    void _OnLeaveTycoon() override;
    /// Fills the tank, once in each visit.
    void Spawn();

    Ref<SceneObject> lockedObstacle;
    CreatureControlSystem creatureControlSystem;

    bool _isSetUp = false;
    bool _isSpawned = false;
};

}  // namespace saltpaw
