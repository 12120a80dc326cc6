#pragma once

#include "game/player/CuisineStackController.h"
#include "game/tycoon/npc/staff/NpcStaff.h"

namespace saltpaw {

class StructureCookingTableController;

/// Carries dishes from the cooking tables to the pickup table. What it holds when the restaurant is left stays on its
/// tray, and is delivered with its next job.
class NpcServer final : public NpcStaff {
public:
    static constexpr int kSpeedStat = 5011;
    static constexpr int kTrayStat = 5012;

    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void OnCompleteAwake() override;

    /// Starts a job, or goes on with one at another table.
    void MoveToAddCuisine(StructureCookingTableController& table);
    StructureCookingTableController* GetTargetCookingTable() const { return _cookingTableController; }
    /// Takes its tray to the pickup table.
    void OnCompleteAddCuisine();
    /// Ends the job.
    void OnCompleteRemoveCuisine();

    int GetCuisineCount() const { return cuisineStackController->CuisineCount(); }
    bool IsCuisineStackable() const { return cuisineStackController->IsStackable(); }
    bool IsCuisinePopable() const { return cuisineStackController->IsPopable(); }
    void AddCuisine(CuisineObject& cuisine) { cuisineStackController->AddCuisine(cuisine); }
    CuisineObject* PopCuisineObject() { return cuisineStackController->PopCuisine(); }

private:
    States GetFsmStates() override;
    void WearOutfit(CatCharacter& look) override;
    void OnUpgradeHr() override;

    Ref<CuisineStackController> cuisineStackController;
    Ref<PlayerDetector> playerDetector;
    Ref<StructureCookingTableController> _cookingTableController;
};

}  // namespace saltpaw
