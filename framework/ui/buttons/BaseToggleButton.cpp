/*
 * Turns clicks into state changes: `Flip` passes the opposite state to `SetButtonToggleState`,
 * which stores it, swaps the sprite and runs the subclass hook.
 */
#include "framework/ui/buttons/BaseToggleButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/SceneObjectExtention.h"

namespace saltpaw {

void BaseToggleButton::Describe(Fields& fields) {
    fields("button", button);
    fields("image", image);
    fields("onSprite", onSprite);
    fields("offSprite", offSprite);
}

void BaseToggleButton::Initialize() {
    if (button) button->onClick += {this, &BaseToggleButton::Flip};
    OnInitialize();
}

void BaseToggleButton::SetButtonToggleState(bool isOn) {
    _buttonToggleState = isOn;
    isOn ? ToggleOn() : ToggleOff();
}

// Called directly, it changes the sprite and runs the hook but leaves the stored state alone.
void BaseToggleButton::ToggleOn() {
    SafeSprite(image, onSprite);
    OnToggleOn();
}

void BaseToggleButton::ToggleOff() {
    SafeSprite(image, offSprite);
    OnToggleOff();
}

}  // namespace saltpaw
