#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/touch/PointerHandler.h"

namespace saltpaw::KestrovFramework::UI {

/// Shows an object while a finger is down on this one.
///
///     ButtonHoldHandler: {_target: Tooltip}
class ButtonHoldHandler final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;

private:
    Ref<SceneObject> _target;
};

}  // namespace saltpaw::KestrovFramework::UI
