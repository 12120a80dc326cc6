#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/pool/FactorySystem.h"
#include "game/shell/assets/FactoryNpc.h"

namespace saltpaw {

class BaseAttackObject;
class BaseMapController;
class BuffItemController;
class CatCharacter;
class CuisineObject;
class CustomerShip;
class EnemyController;
class FloatingText;
class FXController;
class GatheringObject;
class Indicator;
class MoneyObjectController;
class PointerArrowController;
class ThoughBubble;

/// All pools of the game. Idle objects lie switched off under its own object.
class FactoryManager final : public SceneSingleton<FactoryManager> {
    template <class T>
    using ByName = FactorySystem::BaseFactoryString<T>;
    template <class T>
    using ById = FactorySystem::BaseFactoryInt<T>;

public:
    /// Fills the cats' pools at once, then the others side by side.
    Task<> Initialize();

    ByName<saltpaw::ThoughBubble> ThoughBubble{"ThoughBubble"};
    ByName<saltpaw::CatCharacter> CatCharacter{"CatCharacter"};
    FactoryNpc Npc;
    ByName<MoneyObjectController> MoneyObject{"MoneyObjectController"};
    ById<EnemyController> Enemy{"Enemy"};
    ByName<saltpaw::FloatingText> FloatingText{"FloatingText"};
    ByName<BaseAttackObject> AttackObject{"AttackObject"};
    ByName<BaseMapController> Map{"Map"};
    ByName<saltpaw::FXController> FXController{"FXController"};
    ById<saltpaw::GatheringObject> GatheringObject{"GatheringObject"};
    ByName<saltpaw::CuisineObject> CuisineObject{"CuisineObject"};
    ByName<saltpaw::CustomerShip> CustomerShip{"CustomerShip"};
    ByName<BuffItemController> BuffItem{"BuffItem"};
    ByName<PointerArrowController> PointerArrow{"PointerArrowController"};
    ByName<saltpaw::Indicator> Indicator{"Indicator"};
};

/// The object that a pool gives when it is a `T`, else null. Anything else goes straight back, or it would stay out
/// of its pool for good.
template <class T, class Taken>
T* TakeAs(Taken* taken) {
    T* wanted = dynamic_cast<T*>(taken);
    if (taken && !wanted) taken->Restore();
    return wanted;
}

/// The pools: `Pools().FXController.GetObject(AllString::FX_Hit)`.
inline FactoryManager& Pools() {
    return *Ref(FactoryManager::Instance());
}

}  // namespace saltpaw
