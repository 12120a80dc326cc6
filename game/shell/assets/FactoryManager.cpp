/*
 * Fills the game's object pools with the manager's own transform as parent, the cats' pools first
 * and the others together.
 */
#include "game/shell/assets/FactoryManager.h"

#include "framework/core/FXController.h"
#include "game/diving/BaseAttackObject.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/BuffItemController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/cooking/ThoughBubble.h"
#include "game/tycoon/money/MoneyObjectController.h"
#include "game/tycoon/ships/CustomerShip.h"
#include "game/view/cat/CatCharacter.h"
#include "game/view/markers/FloatingText.h"
#include "game/view/markers/Indicator.h"
#include "game/view/markers/PointerArrowController.h"
#include "game/view/world/BaseMapController.h"

namespace saltpaw {

// Not a coroutine: the body runs during the call, and the task returned is the one that joins the
// fourteen fills.
Task<> FactoryManager::Initialize() {
    Transform& parent = GetTransform();
    // Returns no task and reads its templates from ResourceManager, which must have loaded by now.
    // A missing template throws here, before the other fills are started.
    Npc.Initialize(parent);
    return WhenAll(ThoughBubble.Initialize(parent), CatCharacter.Initialize(parent), MoneyObject.Initialize(parent),
                   Enemy.Initialize(parent), FloatingText.Initialize(parent), AttackObject.Initialize(parent),
                   Map.Initialize(parent), FXController.Initialize(parent), GatheringObject.Initialize(parent),
                   CuisineObject.Initialize(parent), CustomerShip.Initialize(parent), BuffItem.Initialize(parent),
                   PointerArrow.Initialize(parent), Indicator.Initialize(parent));
}

}  // namespace saltpaw
