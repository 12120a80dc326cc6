#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"
#include "game/view/cat/CatBlink.h"
#include "game/view/cat/CatCharacter.h"
#include "game/view/cat/CatCoat.h"
#include "game/view/cat/CatFaceAnimationHandler.h"
#include "game/view/cat/HeldThing.h"

namespace saltpaw {

void RegisterViewComponents(ComponentRegistry& registry) {
    registry.Add<CatBlink, CatCharacter, CatCoat, CatFaceAnimationHandler, CatFacialExpression, HeldThing>();
}

}  // namespace saltpaw
