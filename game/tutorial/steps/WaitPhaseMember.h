#pragma once

#include "game/shell/phases/PhaseBase.h"
#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// Waits until the game is in a phase.
class WaitPhaseMember final : public TutorialMemberBase {
public:
    void Describe(Fields& fields) override;

private:
    Routine Execute() override;

    EPhaseType targetPhase = EPhaseType::Initialize;
};

}  // namespace saltpaw::Nerimar::Tuto
