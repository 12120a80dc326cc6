#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Animator;
class CuisineStackController;

/// Something in a cat's paw: while it is switched on, the cat reaches out for it. It lies inside the cat's body, or
/// beside it under the same model. A stack of dishes is held only while it has one.
class HeldThing final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisable() override { SetHeld(false); }
    void SetHeld(bool isHeld);
    Animator* FindCatAnimator() const;

    Ref<CuisineStackController> stack;
};

}  // namespace saltpaw
