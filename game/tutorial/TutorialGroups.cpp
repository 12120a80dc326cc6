/*
 * Decides when a tutorial group may start: by the current phase alone or, for the basic-control
 * group, only while no recipe can be cooked as well.
 */
#include "game/tutorial/TutorialGroups.h"

#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/cooking/CookingHelper.h"

namespace saltpaw::Nerimar::Tuto {

TutorialState PhaseGroup::IsStartable() const {
    return TutorialHelper::IsPhase(_phase) ? TutorialState::AbleToStart : TutorialState::UnableToStart;
}

TutorialState BasicControlGroup::IsStartable() const {
    return IsValid() ? TutorialState::AbleToStart : TutorialState::UnableToStart;
}

bool BasicControlGroup::IsValid() {
    // The phase comes first, so recipes are looked up only in the tycoon phase.
    return TutorialHelper::IsPhase(EPhaseType::Tycoon) && CookingHelper::GetMostExpensiveCookableRecipeId() == 0;
}

}  // namespace saltpaw::Nerimar::Tuto
