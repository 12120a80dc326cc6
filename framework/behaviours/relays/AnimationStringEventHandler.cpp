/*
 * Files actions under keys, then runs those of the key that arrives as the argument of
 * "Event_Action".
 */
#include "framework/behaviours/relays/AnimationStringEventHandler.h"

namespace saltpaw {

void AnimationStringEventHandler::Initialize(std::span<const EventData> eventDatas) {
    for (const EventData& data : eventDatas) _actions[data.Key].Add(data.Action);
}

void AnimationStringEventHandler::Event_Action(std::string_view key) {
    // Looks the key up with `Find`, not `[]`, so an unknown key is ignored and leaves no empty
    // entry.
    if (const Event<>* actions = _actions.Find(key)) (*actions)();
}

void AnimationStringEventHandler::OnAnimationEvent(std::string_view name, std::string_view argument) {
    if (name == "Event_Action") Event_Action(argument);
}

}  // namespace saltpaw
