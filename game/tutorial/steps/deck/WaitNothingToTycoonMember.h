#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// Waits until no dish is left on a stove or on the pass, and nobody waits for a seat.
class WaitNothingToTycoonMember final : public TutorialMemberBase {
    Routine Execute() override;
};

}  // namespace saltpaw::Nerimar::Tuto
