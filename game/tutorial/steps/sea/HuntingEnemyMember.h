#pragma once

#include <vector>

#include "framework/core/pool/RecycleObject.h"
#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw {
class EnemyController;
class PointerArrowController;
}  // namespace saltpaw

namespace saltpaw::Nerimar::Tuto {

/// Marks the creatures that are in the sea when the dive begins, and waits until enough of them are caught.
///
/// A cat that surfaces too soon is given the missing fish. That ends the `BasicControl` group, where this step belongs,
/// without its later steps.
class HuntingEnemyMember final : public TutorialMemberBase {
public:
    void Describe(Fields& fields) override;

private:
    Routine Execute() override;
    void OnEndTutorial() override;

    void MarkCreatures();
    void OnEnemyDie(EnemyController& creature);
    void GiveMissingFish();

    struct Quarry {
        Ref<EnemyController> creature;
        Lease<PointerArrowController> arrow;
    };

    int huntingCount = 3;
    int defaultGiveFishId = 1000;  ///< A row of the drop table.
    int _huntedCount = 0;
    std::vector<Quarry> _quarries;
};

}  // namespace saltpaw::Nerimar::Tuto
