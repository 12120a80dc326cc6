#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Button;
class Image;
class Sprite;

/// A button that each click flips between on and off, with a sprite for either state.
class BaseToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();

    bool ButtonToggleState() const { return _buttonToggleState; }
    /// Runs the toggle, also for the state that it has already.
    void SetButtonToggleState(bool isOn);

    void ToggleOn();
    void ToggleOff();

protected:
    virtual void OnInitialize() {}
    virtual void OnToggleOn() = 0;
    virtual void OnToggleOff() = 0;

    Ref<Button> button;
    Ref<Image> image;
    const Sprite* onSprite = nullptr;
    const Sprite* offSprite = nullptr;

private:
    void Flip() { SetButtonToggleState(!_buttonToggleState); }

    bool _buttonToggleState = false;
};

}  // namespace saltpaw
