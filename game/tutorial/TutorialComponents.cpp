#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/overlay/TutorialArrow.h"
#include "game/tutorial/overlay/TutorialCanvas.h"

namespace saltpaw {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<Nerimar::TutorialManager, TutorialCanvas, Tutorial::TutorialArrow>();
}

}  // namespace saltpaw
