/*
 * Adds the tutorial's component types to the registry it is given: the manager and its overlay,
 * the groups, and then the steps that the groups play.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"
#include "game/tutorial/TutorialGroups.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/overlay/TutorialArrow.h"
#include "game/tutorial/overlay/TutorialCanvas.h"
#include "game/tutorial/steps/GiveMoneyMember.h"
#include "game/tutorial/steps/SwipeToMoveMember.h"
#include "game/tutorial/steps/WaitPhaseMember.h"
#include "game/tutorial/steps/WaitSecondsMember.h"
#include "game/tutorial/steps/deck/ChoreMembers.h"
#include "game/tutorial/steps/deck/SetActivateStructureMember.h"
#include "game/tutorial/steps/deck/ShowCustomerShipMember.h"
#include "game/tutorial/steps/deck/WaitNothingToTycoonMember.h"
#include "game/tutorial/steps/deck/WaitUnlockStructureMember.h"
#include "game/tutorial/steps/sea/BuffItemDisablerMember.h"
#include "game/tutorial/steps/sea/FromBottomToUpMember.h"
#include "game/tutorial/steps/sea/HuntingEnemyMember.h"
#include "game/tutorial/steps/sea/MoveToDivingMember.h"

namespace saltpaw {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    using namespace Nerimar::Tuto;
    // The concrete manager is listed because BaseTutorialManager has pure virtual functions and
    // can't be created itself.
    registry.Add<Nerimar::TutorialManager, TutorialCanvas, Tutorial::TutorialArrow>();
    // The order here doesn't decide the order of play, which follows the manager's own list of
    // groups.
    registry.Add<BasicControlGroup, FirstHuntingGroup, UnlockStructureGroup, ServeAndGetCustomerGroup,
                 CleanGuestTableGroup, NeedMoreFishGroup>();
    // Steps are components in their own right: a group collects them from its object's children
    // when it is initialised, and plays them in the order in which they are found there.
    registry.Add<Nerimar::Data::SwipeToMoveMember, WaitPhaseMember, WaitSecondsMember, GiveMoneyMember>();
    registry.Add<MoveToDivingMember, BuffItemDisablerMember, FromBottomToUpMember, HuntingEnemyMember>();
    registry.Add<SetActivateStructureMember, WaitUnlockStructureMember, ShowCustomerShipMember,
                 WaitNothingToTycoonMember>();
    registry.Add<GetCuisineMember, ServeCuisineMember, ProcessPaymentMember, CleanGuestTableMember>();
}

}  // namespace saltpaw
