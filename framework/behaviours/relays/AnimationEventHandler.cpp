/*
 * Runs the stored action and then raises `onAnimationEnd` when the animator sends "Event_Action";
 * other names are ignored.
 */
#include "framework/behaviours/relays/AnimationEventHandler.h"

namespace saltpaw {

void AnimationEventHandler::Event_Action() {
    _action();
    onAnimationEnd();
}

void AnimationEventHandler::OnAnimationEvent(std::string_view name, std::string_view) {
    if (name == "Event_Action") Event_Action();
}

}  // namespace saltpaw
