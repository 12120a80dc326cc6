#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class RecycleObject;

/// Sends an object back to its pool on the event "Event_Restore" of its own object's animator.
class AnimationEventHandlerRestore final : public Component, public AnimationListener {
public:
    void Describe(Fields& fields) override;

    void Event_Restore();
    void OnAnimationEvent(std::string_view name, std::string_view argument) override;

private:
    Ref<RecycleObject> targetObject;
};

}  // namespace saltpaw
