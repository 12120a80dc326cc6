/*
 * Switches off the buff items that are active when the step runs, then ends without waiting.
 */
#include "game/tutorial/steps/sea/BuffItemDisablerMember.h"

#include "engine/scene/World.h"
#include "game/diving/pickups/BuffItemController.h"

namespace saltpaw::Nerimar::Tuto {

Routine BuffItemDisablerMember::Execute() {
    for (BuffItemController* item : World::Current().FindAll<BuffItemController>(Search::Active)) {
        item->Object().SetActive(false);
    }
    co_return;
}

}  // namespace saltpaw::Nerimar::Tuto
