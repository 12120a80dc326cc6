#pragma once

#include <span>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Passes on the events "Event_Action <key>" of its object's animator to the actions that are filed under the key.
class AnimationStringEventHandler final : public Component, public AnimationListener {
public:
    struct EventData {
        std::string Key;
        Handler<> Action;
    };

    /// Adds to the actions that it has; one that is given twice runs twice.
    void Initialize(std::span<const EventData> eventDatas);
    void Event_Action(std::string_view key);
    void OnAnimationEvent(std::string_view name, std::string_view argument) override;

private:
    OrderedMap<std::string, Event<>> _actions;
};

}  // namespace saltpaw
