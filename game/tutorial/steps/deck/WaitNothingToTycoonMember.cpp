#include "game/tutorial/steps/deck/WaitNothingToTycoonMember.h"

#include <optional>

#include "game/player/PlayerManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

namespace saltpaw::Nerimar::Tuto {
namespace {

bool HasWork(const TycoonMapController& map) {
    return map.GetCookingTableExistCuisine() || Ref(map.GetPickupTable())->CuisineCount() != 0 ||
           map.CompletedPickupCustomerCount() != 0;
}

/// Where the work goes on: the dishes that the cat holds go to the pass, those on the stoves to the cat, those who hold
/// a dish to the chairs that the cat cleans, and the dishes on the pass to the customers who order them.
std::optional<Vec3> NextChore(const TycoonMapController& map) {
    const Ref pass = map.GetPickupTable();
    if (Player().CuisineCount() != 0) return pass->CuisinePoint();
    if (const StructureCookingTableController* stove = map.GetCookingTableExistCuisine()) {
        return stove->CuisinePosition();
    }
    if (const StructureGuestTableController* table = map.GetGuestTableExistDirtiedChair()) {
        return table->GetTransform().Position();
    }
    const StructureOrderTableController* counter = map.GetOrderTable();
    if (pass->CuisineCount() != 0 && counter) return counter->BeaconPosition();
    return std::nullopt;
}

}  // namespace

Routine WaitNothingToTycoonMember::Execute() {
    if (!TutorialHelper::GetTycoonMap()) co_return;
    std::optional<Vec3> marked;
    while (true) {
        // During a dive the floor is empty only because it has been put away.
        const bool isOpen = TutorialHelper::IsRestaurantOpen();
        const TycoonMapController* map = TutorialHelper::GetTycoonMap();
        if (isOpen && map && !HasWork(*map)) break;
        const std::optional<Vec3> chore = isOpen && map ? NextChore(*map) : std::nullopt;
        if (chore != marked) {
            marked = chore;
            if (chore) {
                _marker.Mark(*chore);
            } else {
                _marker.Unmark();
            }
        }
        co_await NextFrame();
    }
    _marker.Unmark();
}

}  // namespace saltpaw::Nerimar::Tuto
