#pragma once

#include "game/tutorial/TutorialMemberBase.h"
#include "game/tutorial/steps/TargetMarker.h"

namespace saltpaw::Nerimar::Tuto {

/// Waits until no dish is left on a stove or on the pass, and nobody waits for a seat. Meanwhile it marks the next
/// thing for the cat to do, if there is one.
class WaitNothingToTycoonMember final : public TutorialMemberBase {
    Routine Execute() override;
    void OnEndTutorial() override { _marker.Unmark(); }

    TargetMarker _marker;
};

}  // namespace saltpaw::Nerimar::Tuto
