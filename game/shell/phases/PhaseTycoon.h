#pragma once

#include "game/shell/phases/PhaseBase.h"

namespace saltpaw {

class TycoonMapController;

/// The restaurant.
class PhaseTycoon final : public PhaseBase {
public:
    static constexpr char kMapKey[] = "TycoonStageTutorial";

    /// The map of the latest entry.
    TycoonMapController* Map() const { return _map; }
    /// The same for the app's phase. Null until the restaurant is first entered.
    static TycoonMapController* LatestMap();

private:
    void OnEnter(EPhaseType prevPhaseType) override;
    void OnLeave(EPhaseType nextPhaseType) override;
    void OpenRestaurant();

    Ref<TycoonMapController> _map;
    Vec3 _pos;
};

}  // namespace saltpaw
