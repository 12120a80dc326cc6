/*
 * Counts the deaths of marked creatures during a dive and makes up the shortfall if the restaurant
 * opens first. Execute waits for the dive, has MarkCreatures subscribe OnEnemyDie, and then polls
 * the count which that handler raises. OnEndTutorial uses the list filled by MarkCreatures to undo
 * the subscriptions and return the arrows.
 */
#include "game/tutorial/steps/sea/HuntingEnemyMember.h"

#include "engine/assets/Fields.h"
#include "game/data/DataManager.h"
#include "game/diving/DivingMapController.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/phases/PhaseDiving.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/view/ItemDropManager.h"
#include "game/view/markers/PointerArrowController.h"

namespace saltpaw::Nerimar::Tuto {

void HuntingEnemyMember::Describe(Fields& fields) {
    fields("huntingCount", huntingCount);
    fields("defaultGiveFishId", defaultGiveFishId);
}

Routine HuntingEnemyMember::Execute() {
    co_await WaitUntil([] { return TutorialHelper::IsPhase(EPhaseType::Diving); });
    co_await NextFrame();
    MarkCreatures();
    // Either condition ends the wait, so the count is tested again below to tell a finished hunt
    // from an early return.
    co_await WaitUntil([this] { return _huntedCount >= huntingCount || TutorialHelper::IsRestaurantOpen(); });
    if (_huntedCount < huntingCount) GiveMissingFish();
}

void HuntingEnemyMember::MarkCreatures() {
    constexpr Vec3 kAbove{0, 0.5f, 0};
    const auto* dive = dynamic_cast<PhaseDiving*>(PhaseManager::Instance()->GetPhase(EPhaseType::Diving));
    if (!dive || !dive->Map()) return;

    for (EnemyController* creature : dive->Map()->Object().GetComponentsInChildren<EnemyController>()) {
        creature->OnDieEvent += {this, &HuntingEnemyMember::OnEnemyDie};
        const Ref arrow = Pools().PointerArrow.GetDefaultObject();
        arrow->ShowArrow(creature->GetTransform().Position() + kAbove, ArrowType::SmallRed);
        arrow->GetTransform().SetParent(&creature->GetTransform());
        _quarries.push_back({creature, arrow.Get()});
    }
}

void HuntingEnemyMember::OnEnemyDie(EnemyController& creature) {
    ++_huntedCount;
    // Or the arrow would go to the pool with the creature, and come back on one that does not count.
    for (Quarry& quarry : _quarries) {
        if (quarry.creature.Get() == &creature) quarry.arrow.Restore();
    }
}

void HuntingEnemyMember::GiveMissingFish() {
    BaseTutorialManager& tutorial = *BaseTutorialManager::Instance();
    tutorial.ForceStopTutorial();
    // Starts at the number already caught: 1 out of 3 gives two fish.
    for (int fish = _huntedCount; fish < huntingCount; ++fish) {
        ItemDropManager::Instance().DropItem(defaultGiveFishId, true);
    }
    // The group is closed and saved before StartTutorial, so that the restart does not find it
    // still open.
    CoreDB().TutorialDB.SetTutorialState(TutorialGroupType::BasicControl, TutorialState::End);
    DataManager::Instance()->ForceSaveData();
    tutorial.StartTutorial();
}

void HuntingEnemyMember::OnEndTutorial() {
    for (Quarry& quarry : _quarries) {
        // A creature can be gone before the step ends, so its reference is tested before
        // unsubscribing.
        if (quarry.creature) quarry.creature->OnDieEvent -= {this, &HuntingEnemyMember::OnEnemyDie};
        quarry.arrow.Restore();
    }
    _quarries.clear();
}

}  // namespace saltpaw::Nerimar::Tuto
