#include "game/tycoon/npc/states/FsmEating.h"

#include "game/data/tables/RecipeDatatable.h"

namespace saltpaw {

void FsmEating::_OnEnter(OnComplete onComplete) {
    _eatingTime = GetData<RecipeDatatable>::Find(ownerNpc->OrderedRecipeID()).eatingTime;
    _onComplete = std::move(onComplete);
}

Task<> FsmEating::_OnExecute(CancellationToken token) {
    co_await Delay(_eatingTime, token);
}

void FsmEating::OnExit() {
    owner->ChangeState(FsmStateType::NpcIdle);
    // Also when another change cuts the meal short, the callback waits for the idle state that is asked for here.
    if (OnComplete onComplete = std::exchange(_onComplete, {})) owner->CallInTurn(std::move(onComplete));
}

}  // namespace saltpaw
