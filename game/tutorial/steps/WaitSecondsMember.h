#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// A pause between two steps.
class WaitSecondsMember final : public TutorialMemberBase {
public:
    void Describe(Fields& fields) override;

private:
    Routine Execute() override;

    float waitTime = 1;  ///< Seconds of game time.
};

}  // namespace saltpaw::Nerimar::Tuto
