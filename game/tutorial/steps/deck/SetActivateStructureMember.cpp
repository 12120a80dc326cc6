/*
 * Switches one structure of the latest map on or off, as `state` says, and ends at once.
 */
#include "game/tutorial/steps/deck/SetActivateStructureMember.h"

#include "engine/assets/Fields.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/structures/BaseStructureController.h"

namespace saltpaw::Nerimar::Tuto {

void SetActivateStructureMember::Describe(Fields& fields) {
    fields("state", state);
    fields("targetStructureId", targetStructureId);
}

Routine SetActivateStructureMember::Execute() {
    // The lookup gives null without a map or for id 0, the field's default, so this call has to
    // take a null pointer.
    SafeSetActive(TutorialHelper::FindStructure(targetStructureId), state);
    co_return;
}

}  // namespace saltpaw::Nerimar::Tuto
