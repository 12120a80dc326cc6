/*
 * Adds five HUD component types, from the single item counter to the title screen, to the registry
 * that the caller passes in.
 */
#include "game/view/hud/HudComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/view/hud/AssetAmountItemBox.h"
#include "game/view/hud/AssetAmountUI.h"
#include "game/view/hud/IndicatorUI.h"
#include "game/view/hud/MainButtonHudUI.h"
#include "game/view/hud/TitleUI.h"

namespace saltpaw {

void RegisterHudComponents(ComponentRegistry& registry) {
    registry.Add<AssetAmountItemBox, AssetAmountUI, IndicatorUI, MainButtonHudUI, TitleUI>();
}

}  // namespace saltpaw
