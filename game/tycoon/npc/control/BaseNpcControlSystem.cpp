/*
 * Draws random homes around the spawn point, a new one on each call.
 */
#include "game/tycoon/npc/control/BaseNpcControlSystem.h"

#include "framework/core/Pimble.h"

namespace saltpaw {

Vec3 BaseNpcControlSystemData::DrawHome() const {
    return Pimble::AddVector2ToXY(SpawnPosition, Random::InsideUnitCircle());
}

}  // namespace saltpaw
