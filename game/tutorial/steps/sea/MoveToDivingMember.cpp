/*
 * Marks the hatch of the current map and waits for the diving phase. On a map without a hatch the
 * step ends at once, as there is nothing to point at.
 */
#include "game/tutorial/steps/sea/MoveToDivingMember.h"

#include "game/data/DataManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/pads/StructureHatchManholeController.h"

namespace saltpaw::Nerimar::Tuto {

Routine MoveToDivingMember::Execute() {
    const Ref map = CoreDB().OngoingDB.GetCurrentMap();
    const auto* hatch = map->Object().GetComponentInChildren<StructureHatchManholeController>(Search::All);
    if (!hatch) co_return;
    _marker.Mark(hatch->GetTransform().Position());
    co_await WaitUntil([] { return TutorialHelper::IsPhase(EPhaseType::Diving); });
}

}  // namespace saltpaw::Nerimar::Tuto
