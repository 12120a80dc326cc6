#pragma once

#include "game/shell/phases/PhaseBase.h"

namespace saltpaw {

class DivingMapController;

/// The dive.
class PhaseDiving final : public PhaseBase {
public:
    static constexpr char kMapKey[] = "DivingStage1";

    /// The map of the latest entry.
    DivingMapController* Map() const { return _map; }

private:
    void OnEnter(EPhaseType prevPhaseType) override;
    void OnLeave(EPhaseType nextPhaseType) override;
    void OnUpdate() override { CheckPlayTime(); }

    Ref<DivingMapController> _map;
    Vec3 _divingPos;
};

}  // namespace saltpaw
