/*
 * Points the cat to a locked structure and ends once it is unlocked. Each round of the loop covers
 * one visit to the deck; if that closes first, the next round looks up the structure and points to
 * it again.
 */
#include "game/tutorial/steps/deck/WaitUnlockStructureMember.h"

#include "engine/assets/Fields.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/structures/BaseStructureController.h"

namespace saltpaw::Nerimar::Tuto {

void WaitUnlockStructureMember::Describe(Fields& fields) {
    fields("useCamMoving", useCamMoving);
    fields("targetStructureId", targetStructureId);
}

Routine WaitUnlockStructureMember::Execute() {
    // Checked before the loop, which uses the structure without a null check.
    if (!TutorialHelper::FindStructure(targetStructureId)) co_return;
    for (bool isFirstVisit = true;; isFirstVisit = false) {
        co_await WaitUntil(TutorialHelper::IsRestaurantOpen);
        const Ref structure = TutorialHelper::FindStructure(targetStructureId);
        const Vec3 position = structure->GetTransform().Position();
        _marker.PointAt(position);
        if (isFirstVisit && useCamMoving && structure->IsLocked()) co_await TutorialHelper::ShowPlace(position);

        co_await WaitWhile([structure] { return structure->IsLocked() && TutorialHelper::IsRestaurantOpen(); });
        // The wait also ends when the restaurant closes, so the lock decides which of the two
        // happened.
        if (!structure->IsLocked()) co_return;
        _marker.Unmark();
    }
}

}  // namespace saltpaw::Nerimar::Tuto
