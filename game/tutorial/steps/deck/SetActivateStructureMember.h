#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// Shows or hides a structure, with its pay pad.
class SetActivateStructureMember final : public TutorialMemberBase {
public:
    void Describe(Fields& fields) override;

private:
    Routine Execute() override;

    bool state = true;
    int targetStructureId = 0;
};

}  // namespace saltpaw::Nerimar::Tuto
