/*
 * Adds the kit's component classes to the registry it is given, in three calls: buttons and touch
 * parts, then popups, scrolling and clips, then the samples. A new component of the kit belongs in
 * one of these lists.
 */
#include "framework/ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/SortOrderRaycaster.h"
#include "framework/ui/SpriteClip.h"
#include "framework/ui/TallScreenGrowth.h"
#include "framework/ui/buttons/ButtonHoldHandler.h"
#include "framework/ui/buttons/PimButton.h"
#include "framework/ui/gauge/GaugeBar.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/Reddot.h"
#include "framework/ui/popups/UIAutoAssignHelper.h"
#include "framework/ui/sample/PopupSample.h"
#include "framework/ui/sample/SampleScene.h"
#include "framework/ui/scroll/KestrovLoopScroll.h"

namespace saltpaw {

void RegisterUIKitComponents(ComponentRegistry& registry) {
    using namespace KestrovFramework::UI;
    // `ButtonAnimationSystem` is not listed, because it is a member that its owners describe as a
    // field and no component itself.
    registry.Add<PimButton, ButtonAnimation, ButtonHoldHandler, GaugeBar, SortOrderRaycaster>();
    registry.Add<PopupManager, Reddot, KestrovLoopScroll, SpriteClip, AutoGenerationBlocker, TallScreenGrowth>();
    registry.Add<Kestrov::Vorlinth::UI::PopupSample, PopupSampleOpener, SampleScene>();
}

}  // namespace saltpaw
