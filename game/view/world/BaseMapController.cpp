/*
 * Starts a map's music and bakes its navigation surface on request. Either may be left unset, and
 * its call then does nothing. The pooled base describes its own fields first.
 */
#include "game/view/world/BaseMapController.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavSurface.h"
#include "framework/services/sound/SoundManager.h"

namespace saltpaw {

void BaseMapController::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("navMeshSurface", navMeshSurface);
    fields("bgmName", bgmName);
}

void BaseMapController::PlayBgm() {
    if (!bgmName.empty()) SoundManager::Instance()->PlayBGM(bgmName);
}

void BaseMapController::BuildNavMesh() {
    if (navMeshSurface) navMeshSurface->Bake();
}

}  // namespace saltpaw
