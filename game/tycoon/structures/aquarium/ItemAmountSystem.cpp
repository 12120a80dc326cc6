/*
 * Counts what a tank holds of each id and keeps a limited number of those creatures on show.
 * Additions arrive one creature at a time; removals come from the event for a finished dish, which
 * is split into its ingredients. Fish and gathered objects share the same template code but have
 * separate tables. Initialize and OnLeaveTycoon must be called in pairs, as they add and remove
 * the event handler.
 */
#include "game/tycoon/structures/aquarium/ItemAmountSystem.h"

#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"
#include "framework/data/GetData.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/tycoon/cooking/CookingHelper.h"

namespace saltpaw {

void ItemAmountSystem::Describe(Fields& fields) {
    fields("minAmount", minAmount);
}

void ItemAmountSystem::Initialize() {
    EventSystem::OnCompleteCookCuisine() += {this, &ItemAmountSystem::OnCompleteCookCuisine};
}

void ItemAmountSystem::OnLeaveTycoon() {
    EventSystem::OnCompleteCookCuisine() -= {this, &ItemAmountSystem::OnCompleteCookCuisine};
}

void ItemAmountSystem::OnAddFish(int id, EnemyController& fish) {
    OnAdd(_fishes, id, fish);
}

void ItemAmountSystem::OnAddGatheringObject(int id, GatheringObject& object) {
    OnAdd(_gatheringObjects, id, object);
}

void ItemAmountSystem::OnCompleteCookCuisine(const OnCompleteCookCuisineData& data) {
    CookingHelper::AllIngredientsForeach(data.RecipeId, [this](int ingredientId, int amount) {
        // An ingredient needed twice is removed in two calls, since each call takes out one at
        // most.
        for (int used = 0; used < amount; ++used) OnRemoveItem(ingredientId);
    });
}

void ItemAmountSystem::OnRemoveItem(int id) {
    const EnemyBehaviorDatatable& behavior = GetData<EnemyBehaviorDatatable>::Find(id);
    // Ingredients that come back with an ID of 0 are not creatures, so they pass without an error.
    if (behavior.ID == 0) return;
    switch (behavior.creatureType) {
        case SeaCreatureType::Fish: return OnRemove(_fishes, id);
        case SeaCreatureType::Gathering: return OnRemove(_gatheringObjects, id);
        default: Log::Error("{} is not supported", EnumName(behavior.creatureType));
    }
}

template <class T>
void ItemAmountSystem::OnAdd(HasData<T>& hasData, int id, T& object) {
    // Compares the count from before this creature. With a minAmount of 7, the seventh finds 6 and
    // is shown; the eighth finds 7 and goes back to its pool, yet the count becomes 8.
    if (hasData.countsData[id]++ < minAmount) {
        hasData.objects[id].push_back(object);
    } else {
        object.Restore();
    }
}

template <class T>
void ItemAmountSystem::OnRemove(HasData<T>& hasData, int id) {
    int* count = hasData.countsData.Find(id);
    // Dishes may use an id that the tank was never given, so the count stops at 0.
    if (!count || *count <= 0) return;
    --*count;

    std::vector<Ref<T>>& shown = hasData.objects[id];
    if (const Ref<T> last = Pimble::GetLastItem(shown)) last->Restore();
    if (!shown.empty()) shown.pop_back();
}

}  // namespace saltpaw
