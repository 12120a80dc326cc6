#pragma once

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace saltpaw {

/// Of the toggles below its object, at most one is on, and a tap does not switch that one off.
///
///     ToggleGroup: {}
class ToggleGroup final : public Component {};

/// A switch that a tap flips. It shows one object while it is on and another while it is off; both are optional.
///
///     Toggle: {isOn: true, onObject: Tick, offObject: Cross}
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` if that is a change, after the others of its group have gone off.
    void SetOn(bool isOn);

    void OnPointerClick(const Pointer& pointer) override;

    Event<bool> onValueChanged;

private:
    void OnCreate() override { ShowState(); }
    const ToggleGroup* Group() const { return Object().GetComponentInParent<ToggleGroup>(); }
    void ShowState();

    bool _isOn = false;
    Ref<SceneObject> _onObject;
    Ref<SceneObject> _offObject;
};

}  // namespace saltpaw
