/*
 * Calls `Restore` on `targetObject` when the animator sends "Event_Restore", or when
 * `Event_Restore` is called directly. Other event names, and events while no target is set, have
 * no effect.
 */
#include "framework/behaviours/relays/AnimationEventHandlerRestore.h"

#include "engine/assets/Fields.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

void AnimationEventHandlerRestore::Describe(Fields& fields) {
    fields("targetObject", targetObject);
}

void AnimationEventHandlerRestore::Event_Restore() {
    if (targetObject) targetObject->Restore();
}

void AnimationEventHandlerRestore::OnAnimationEvent(std::string_view name, std::string_view) {
    if (name == "Event_Restore") Event_Restore();
}

}  // namespace saltpaw
