#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Passes on the event "Event_Action" of its object's animator.
class AnimationEventHandler final : public Component, public AnimationListener {
public:
    void Initialize(Handler<> action) { _action = std::move(action); }
    void Event_Action();
    void OnAnimationEvent(std::string_view name, std::string_view argument) override;

    Event<> onAnimationEnd;  ///< Raised after the action.

private:
    Handler<> _action;
};

}  // namespace saltpaw
