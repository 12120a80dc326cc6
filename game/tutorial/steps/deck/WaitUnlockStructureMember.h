#pragma once

#include "game/tutorial/TutorialMemberBase.h"
#include "game/tutorial/steps/TargetMarker.h"

namespace saltpaw::Nerimar::Tuto {

/// Points the way to a structure until it is bought. The pointer rests during a dive.
class WaitUnlockStructureMember final : public TutorialMemberBase {
public:
    void Describe(Fields& fields) override;

private:
    Routine Execute() override;
    void OnEndTutorial() override { _marker.Unmark(); }

    bool useCamMoving = true;  ///< Whether the camera shows it first.
    int targetStructureId = 0;
    TargetMarker _marker;
};

}  // namespace saltpaw::Nerimar::Tuto
