#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// Clears the sea of buffs for the rest of this dive.
class BuffItemDisablerMember final : public TutorialMemberBase {
    Routine Execute() override;
};

}  // namespace saltpaw::Nerimar::Tuto
