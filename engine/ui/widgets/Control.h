#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/touch/PointerHandler.h"

namespace saltpaw {

/// What buttons, toggles and sliders share. A control catches touches on its rectangle, also while it is not
/// `interactable`; then it does nothing with them, and it and all below it are tinted with `disabledColor`.
class Control : public UiElement, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    /// Whether a finger is on it, and it answers.
    bool IsPressed() const;

    void Restyle(UiPaint& paint) override;
    TouchRole GetTouchRole() const override { return TouchRole::Catches; }

private:
    virtual void OnInteractableChanged() {}

    bool _isInteractable = true;
    Color _disabledColor = Color::Rgb(0xCFC4BE);
};

}  // namespace saltpaw
