#include "game/tutorial/steps/deck/WaitNothingToTycoonMember.h"

#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

namespace saltpaw::Nerimar::Tuto {
namespace {

bool HasWork(const TycoonMapController& map) {
    return map.GetCookingTableExistCuisine() || Ref(map.GetPickupTable())->CuisineCount() != 0 ||
           map.CompletedPickupCustomerCount() != 0;
}

}  // namespace

Routine WaitNothingToTycoonMember::Execute() {
    if (!TutorialHelper::GetTycoonMap()) co_return;
    // During a dive the floor is empty only because it has been put away.
    co_await WaitUntil([] { return TutorialHelper::IsRestaurantOpen() && !HasWork(*TutorialHelper::GetTycoonMap()); });
}

}  // namespace saltpaw::Nerimar::Tuto
