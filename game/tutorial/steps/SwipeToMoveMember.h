#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Data {

/// Shows the swipe hint until the joystick is pushed.
class SwipeToMoveMember final : public TutorialMemberBase {
    Routine Execute() override;
    void OnEndTutorial() override;
};

}  // namespace saltpaw::Nerimar::Data
