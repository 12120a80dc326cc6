#pragma once

#include "game/tutorial/TutorialMemberBase.h"
#include "game/tutorial/steps/TargetMarker.h"

namespace saltpaw::Nerimar::Tuto {

/// Leads the cat to the hatch, and ends when it is in the sea.
class MoveToDivingMember final : public TutorialMemberBase {
private:
    Routine Execute() override;
    void OnEndTutorial() override { _marker.Unmark(); }

    TargetMarker _marker;
};

}  // namespace saltpaw::Nerimar::Tuto
