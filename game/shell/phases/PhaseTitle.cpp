/*
 * Switches to the tycoon phase from inside its own enter hook, through a task that nothing awaits.
 */
#include "game/shell/phases/PhaseTitle.h"

#include "game/shell/phases/PhaseManager.h"

namespace saltpaw {

void PhaseTitle::OnEnter(EPhaseType /*prevPhaseType*/) {
    Process().Forget();
}

Task<> PhaseTitle::Process() {
    PhaseManager::Instance()->EnterPhaseTycoon();
    co_return;
}

}  // namespace saltpaw
