#pragma once

#include "game/tycoon/npc/NpcCat.h"
#include "game/tycoon/npc/staff/StatusSystem.h"

namespace saltpaw {

class PlayerDetector;

/// What the hired cats have in common: stats that follow the staff popup, and a nap that ends when the player comes by.
class NpcStaff : public NpcCat {
public:
    /// Hires it, and puts it there.
    virtual void Initialize(TycoonMapController& map, Vec3 spawnPosition);
    void Restore() override;

protected:
    /// For the role's `InitializeByFactory`. The detector must see the player only while the cat sleeps.
    void InitializeStaff(PlayerDetector& wakeDetector, std::initializer_list<int> statIds);
    virtual void WearOutfit(CatCharacter& look) = 0;
    /// Applies the stats.
    virtual void OnUpgradeHr() = 0;
    float Stat(int statId) const { return _statusSystem.GetValue(statId); }
    void WalkHome() { MoveTo(_spawnPosition); }

private:
    using BusHandler = void (NpcStaff::*)(const UpgradeHrData&);

    /// Follows a purchase in the staff popup.
    void OnUpgradeHr(const UpgradeHrData& eventData);

    Vec3 _spawnPosition;
    Npc::StatusSystem _statusSystem;
};

}  // namespace saltpaw
