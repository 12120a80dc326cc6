/*
 * Answers the questions about phase, map and structures that the tutorial's groups and steps
 * share, and runs their camera pan. Map lookups go through `GetTycoonMap`, which does not look at
 * the phase.
 */
#include "game/tutorial/TutorialHelper.h"

#include "game/shell/phases/PhaseManager.h"
#include "game/shell/phases/PhaseTycoon.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/view/CameraManager.h"

namespace saltpaw::Nerimar::Tuto::TutorialHelper {

bool IsPhase(EPhaseType phase) {
    return PhaseManager::Instance()->CurrentPhaseType() == phase;
}

TycoonMapController* GetTycoonMap() {
    return PhaseTycoon::LatestMap();
}

bool IsRestaurantOpen() {
    const TycoonMapController* map = GetTycoonMap();
    // The latest map can still be there in another phase, so a map alone does not mean open.
    return IsPhase(EPhaseType::Tycoon) && map && !map->IsIdle();
}

BaseStructureController* FindStructure(int structureId) {
    const TycoonMapController* map = GetTycoonMap();
    return map ? map->GetStructure(structureId) : nullptr;
}

Routine ShowPlace(Vec3 position) {
    constexpr float kPanSeconds = 1;
    constexpr float kShowSeconds = 2;
    // With `WasCancelled`, a pan cut short counts as finished, and the awaiting step goes on.
    co_await CameraManager::Instance().ShowMovingCamera(position, kPanSeconds, kShowSeconds, true).WasCancelled();
}

Transform* FindChild(Transform& parent, std::string_view targetName) {
    if (parent.Name() == targetName) return &parent;
    for (Transform* child : parent.Children()) {
        // With duplicate names, the earliest child's branch wins.
        if (Transform* found = FindChild(*child, targetName)) return found;
    }
    return nullptr;
}

}  // namespace saltpaw::Nerimar::Tuto::TutorialHelper
