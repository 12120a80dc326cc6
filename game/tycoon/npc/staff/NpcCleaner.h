/*
 * Declares the cleaner, which holds its target table and cleaning time for others to read while
 * its own methods move it between walking, cleaning and home.
 */
#pragma once

#include "game/tycoon/npc/staff/NpcStaff.h"

namespace saltpaw {

class StructureGuestTableController;

/// Cleans the chairs of one guest table after another.
class NpcCleaner final : public NpcStaff {
public:
    // Stat ids, given to `InitializeStaff` and read back with `Stat`.
    static constexpr int kSpeedStat = 5021;
    static constexpr int kCleaningTimeStat = 5022;

    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void OnCompleteAwake() override;

    // Still names the last table after the cleaning is done.
    StructureGuestTableController* TargetGuestTable() const { return _targetGuestTable; }
    /// Seconds a chair.
    float CleaningTime() const { return _cleaningTime; }

    void MoveToClean(StructureGuestTableController& table);
    void OnCompleteClean();

private:
    States GetFsmStates() override;
    void WearOutfit(CatCharacter& look) override;
    void OnUpgradeHr() override;

    Ref<PlayerDetector> playerDetector;
    Ref<StructureGuestTableController> _targetGuestTable;
    // Zero until `OnUpgradeHr` first reads the stat.
    float _cleaningTime = 0;
};

}  // namespace saltpaw
