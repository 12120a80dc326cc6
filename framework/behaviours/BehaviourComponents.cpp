/*
 * Adds the behaviour components to the registry in four batches: general ones that act on their
 * object, motions, relays of animation events, and debug helpers. `RegisterFrameworkComponents`
 * calls this as its last step. A new behaviour needs both its include and an entry in one of the
 * lists.
 */
#include "framework/behaviours/BehaviourComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/behaviours/BillboardObject.h"
#include "framework/behaviours/GODestroyer.h"
#include "framework/behaviours/NavmeshAgentAxis.h"
#include "framework/behaviours/RotationLock.h"
#include "framework/behaviours/debug/GOHelper.h"
#include "framework/behaviours/debug/UIRectHelper.h"
#include "framework/behaviours/motion/DORotationController.h"
#include "framework/behaviours/motion/PunchRotation.h"
#include "framework/behaviours/motion/PunchScale.h"
#include "framework/behaviours/motion/RotateAxis.h"
#include "framework/behaviours/motion/ScaleAnimation.h"
#include "framework/behaviours/motion/ScaleBreath.h"
#include "framework/behaviours/relays/AnimationEventHandler.h"
#include "framework/behaviours/relays/AnimationEventHandlerRestore.h"
#include "framework/behaviours/relays/AnimationStringEventHandler.h"

namespace saltpaw {

// `SkyboxCubemapUpdater` has no entry because it is a free function that works on a component it
// is given, not a component itself.
void RegisterBehaviourComponents(ComponentRegistry& registry) {
    registry.Add<BillboardObject, GODestroyer, NavmeshAgentAxis, RotationLock>();
    registry.Add<DORotationController, PunchRotation, PunchScale, RotateAxis, ScaleAnimation, ScaleBreath>();
    registry.Add<AnimationEventHandler, AnimationEventHandlerRestore, AnimationStringEventHandler>();
    registry.Add<GOHelper, UIRectHelper>();
}

}  // namespace saltpaw
