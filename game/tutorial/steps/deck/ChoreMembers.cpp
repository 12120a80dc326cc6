/*
 * Marks the place of a chore and waits for a count to fall. `ChoreMember::Execute` holds the whole
 * loop, while the subclasses supply the place, the count and, while there is no chore yet, a place
 * to wait. When the restaurant closes, the loop drops its marker and starts over with a new
 * search.
 */
#include "game/tutorial/steps/deck/ChoreMembers.h"

#include "game/player/PlayerManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

namespace saltpaw::Nerimar::Tuto {

Routine ChoreMember::Execute() {
    while (TutorialHelper::GetTycoonMap()) {
        if (!TutorialHelper::IsRestaurantOpen()) Unmark();
        co_await WaitUntil(TutorialHelper::IsRestaurantOpen);
        const TycoonMapController& map = *TutorialHelper::GetTycoonMap();
        const std::optional<Chore> chore = FindChore(map);
        if (!chore && Searches()) MarkWhereToWait(map);
        // A searching step gives up a frame in every round, found or not; without it, the
        // `continue` below would spin without ever yielding.
        if (Searches()) co_await NextFrame();
        if (!chore && !Searches()) co_return;
        if (!chore) continue;

        _waitingAt.reset();
        // This also gives back the marker of the waiting place.
        _marker.Mark(chore->place);
        for (int previous = 0; TutorialHelper::IsRestaurantOpen();) {
            // Read right after the open check, with no frame between, so a floor cleared by a dive
            // is not taken for a chore done. Each reading is compared with the one before, not
            // with the first: 2, 3, 2 ends the step at the last, though it is no lower than the
            // start.
            const int current = chore->count();
            co_await NextFrame();
            if (current < previous) co_return;
            previous = current;
        }
        Unmark();
    }
}

void ChoreMember::MarkWhereToWait(const TycoonMapController& map) {
    const std::optional<Vec3> place = WhereToWait(map);
    // Called every frame of the search, so an unchanged place keeps its marker instead of taking a
    // new one from the pool.
    if (place == _waitingAt) return;
    Unmark();
    _waitingAt = place;
    if (place) _marker.Mark(*place);
}

void ChoreMember::Unmark() {
    _waitingAt.reset();
    _marker.Unmark();
}

auto GetCuisineMember::FindChore(const TycoonMapController& map) const -> std::optional<Chore> {
    const Ref stove = map.GetCookingTableExistCuisine();
    if (!stove) return std::nullopt;
    // The count stays with this stove, even if another one gets a dish meanwhile.
    return Chore{stove->CuisinePosition(), [stove] { return stove->CurrentCuisineCount(); }};
}

std::optional<Vec3> GetCuisineMember::WhereToWait(const TycoonMapController& map) const {
    for (const Ref<StructureCookingTableController>& stove : map.GetCookingTables()) {
        if (!stove->IsLocked()) return stove->CuisinePosition();
    }
    return std::nullopt;
}

auto ServeCuisineMember::FindChore(const TycoonMapController& map) const -> std::optional<Chore> {
    const Ref pass = map.GetPickupTable();
    if (!pass) return std::nullopt;
    // It counts the dishes the cat holds, not those on the pass. With empty paws the step waits
    // for a dish to be picked up and then put down: 0, 1, 0.
    return Chore{pass->CuisinePoint(), [] { return Player().CuisineCount(); }};
}

auto ProcessPaymentMember::FindChore(const TycoonMapController& map) const -> std::optional<Chore> {
    const Ref counter = map.GetOrderTable();
    if (!counter) return std::nullopt;
    // A counter is enough, even with no customers: the count must then rise before it can fall.
    return Chore{counter->BeaconPosition(), [counter] { return counter->CustomerCount(); }};
}

std::optional<Vec3> ProcessPaymentMember::WhereToWait(const TycoonMapController& map) const {
    const Ref counter = map.GetOrderTable();
    return counter ? std::optional(counter->BeaconPosition()) : std::nullopt;
}

auto CleanGuestTableMember::FindChore(const TycoonMapController& map) const -> std::optional<Chore> {
    const Ref table = map.GetGuestTableExistDirtiedChair();
    if (!table) return std::nullopt;
    // Counted per table, so cleaning a chair at another table does not end the step.
    return Chore{table->GetTransform().Position(), [table] { return table->DirtiedChairCount(); }};
}

}  // namespace saltpaw::Nerimar::Tuto
