#pragma once

#include "game/tutorial/BaseTutorialManager.h"

namespace saltpaw::Nerimar {

/// Keeps the states of the tutorial's groups in the save.
class TutorialManager final : public BaseTutorialManager {
private:
    TutorialState GetGroupState(TutorialGroupType type) override;
    void OnStartTutorial() override {}
    void _OnEndTutorialGroup(TutorialGroupType type) override;
};

}  // namespace saltpaw::Nerimar
