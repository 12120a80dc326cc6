#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "game/shell/phases/PhaseBase.h"

namespace saltpaw {

class BaseStructureController;
class TycoonMapController;

namespace Nerimar::Tuto::TutorialHelper {

bool IsPhase(EPhaseType phase);

/// The map of the restaurant's latest visit; null before the first.
TycoonMapController* GetTycoonMap();
/// Whether the cat is on deck and the floor is set up. At other times the map's counts mean nothing.
bool IsRestaurantOpen();
/// Null without a map, for 0, and with an error for an id that is not on the map.
BaseStructureController* FindStructure(int structureId);

/// Pans the camera there and back. It also ends when another showcase cuts it short.
Routine ShowPlace(Vec3 position);

/// The first transform of that name: `parent` itself, then depth first, whether switched on or not. May be null.
Transform* FindChild(Transform& parent, std::string_view targetName);

}  // namespace Nerimar::Tuto::TutorialHelper

namespace TutorialHelper = Nerimar::Tuto::TutorialHelper;

}  // namespace saltpaw
