/*
 * Stocks the sea for a dive and empties it afterwards. InitializeByFactory collects the spawners
 * below the map and builds the navigation mesh, so entering a dive only has to start them and put
 * out the buffs. Leaving stops the spawners and restores the buffs. The spawner lists stay from
 * dive to dive, while the buff list is filled and cleared with each one.
 */
#include "game/diving/DivingMapController.h"

#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"
#include "game/diving/creatures/EnemySpawner.h"
#include "game/diving/pickups/BuffItemController.h"
#include "game/diving/pickups/GatheringObjectSpawner.h"
#include "game/shell/assets/FactoryManager.h"

namespace saltpaw {

void DivingMapController::Describe(Fields& fields) {
    BaseMapController::Describe(fields);
    fields("divingPoint", divingPoint);
    fields("buffItemActivateCount", buffItemActivateCount);
    fields("buffItemPoints", buffItemPoints);
}

void DivingMapController::InitializeByFactory(RestoreAction restore) {
    BaseMapController::InitializeByFactory(std::move(restore));
    Object().ForEachInChildren<EnemySpawner>(Search::All, [this](auto& found) { _enemySpawners.push_back(found); });
    Object().ForEachInChildren<GatheringObjectSpawner>(
        Search::All, [this](auto& found) { _gatheringObjectSpawners.push_back(found); });
    BuildNavMesh();  // Now, behind the title, rather than in the frame of the first dive.
}

Vec3 DivingMapController::DivingPoint() const {
    return divingPoint ? divingPoint->Position() : Vec3{};
}

void DivingMapController::OnEnterDiving() {
    PlayBgm();
    for (const auto& spawner : _enemySpawners) spawner->Initialize();
    for (const auto& spawner : _gatheringObjectSpawners) spawner->Initialize();
    PlaceBuffItems();
}

void DivingMapController::OnLeaveDiving() {
    for (const auto& spawner : _enemySpawners) spawner->OnLeave();
    for (const auto& spawner : _gatheringObjectSpawners) spawner->OnLeave();
    for (const auto& item : _buffItems) item->Restore();
    _buffItems.clear();
}

void DivingMapController::PlaceBuffItems() {
    // Shuffling a copy and keeping its front draws points without using an entry twice, and leaves
    // the map's own list as it was.
    std::vector<Ref<Transform>> points = buffItemPoints;
    Pimble::Shuffle(points);
    // The clamp keeps resize from adding empty refs: 6 wanted of 4 points leaves 4, and -1 leaves
    // none.
    points.resize(static_cast<std::size_t>(std::clamp(buffItemActivateCount, 0, static_cast<int>(points.size()))));

    for (const Ref<Transform>& point : points) {
        BuffItemController* item = Pools().BuffItem.GetRandomObject();
        // With no buff to hand out, the remaining points stay empty for this dive.
        if (!item) return;
        item->Initialize(point->Position());
        _buffItems.push_back(item);
    }
}

}  // namespace saltpaw
