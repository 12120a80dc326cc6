#pragma once

#include "game/shell/phases/PhaseBase.h"

namespace saltpaw {

/// Its initialisation is the game's whole start-up; entering it passes straight on to the title.
class PhaseInitialize final : public PhaseBase {
public:
    /// Replays the saved upgrades into the player.
    void LoadData();

private:
    Task<> OnInitAsync() override;
    void OnEnter(EPhaseType prevPhaseType) override;
};

}  // namespace saltpaw
