/*
 * Adds the view's component types to the registry that is passed in, in four groups: the world and
 * its systems, the UI, the markers, and the cat.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"
#include "game/view/UIManager.h"
#include "game/view/cat/CatBlink.h"
#include "game/view/cat/CatCharacter.h"
#include "game/view/cat/CatCoat.h"
#include "game/view/cat/CatFaceAnimationHandler.h"
#include "game/view/cat/HeldThing.h"
#include "game/view/flash/MaterialBlockManager.h"
#include "game/view/hud/ControllerUI.h"
#include "game/view/markers/FloatingText.h"
#include "game/view/markers/Indicator.h"
#include "game/view/markers/PointerArrowController.h"
#include "game/view/systems/PlayerDetector.h"
#include "game/view/world/BackgroundMovingController.h"
#include "game/view/world/RockColliderController.h"
#include "game/view/world/WorldUIManager.h"

namespace saltpaw {

// Nothing is created here; the call only makes the types known to that registry. A new component
// of the view needs its header above and its name in one of these lists.
void RegisterViewComponents(ComponentRegistry& registry) {
    registry.Add<BackgroundMovingController, MaterialBlockManager, PlayerDetector, RockColliderController>();
    registry.Add<ControllerUI, UIManager, WorldUIManager>();
    registry.Add<FloatingText, Indicator, PointerArrowController>();
    // CatFacialExpression has no include of its own above: it comes with the header of
    // CatFaceAnimationHandler.
    registry.Add<CatBlink, CatCharacter, CatCoat, CatFaceAnimationHandler, CatFacialExpression, HeldThing>();
}

}  // namespace saltpaw
