#pragma once

#include "game/shell/phases/PhaseBase.h"

namespace saltpaw {

/// Passes on to the restaurant at once: the title screen has been shown during start-up.
class PhaseTitle final : public PhaseBase {
    void OnEnter(EPhaseType prevPhaseType) override;
    void OnUpdate() override { CheckPlayTime(); }
    Task<> Process();
};

}  // namespace saltpaw
