/*
 * Holds whether a control answers touches, and asks the touch router whether it is pressed instead
 * of storing that.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiSystem.h"

namespace saltpaw {

void Control::Describe(Fields& fields) {
    fields("interactable", _isInteractable);
    fields("disabledColor", _disabledColor);
}

void Control::SetInteractable(bool isInteractable) {
    // The new value is in place before the hook runs; setting the same one again calls nothing.
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) OnInteractableChanged();
}

bool Control::IsPressed() const {
    return _isInteractable && UiSystem::Current().Touches().IsPressing(Object());
}

void Control::Restyle(UiPaint& paint) {
    if (!_isInteractable) paint.tint = paint.tint * _disabledColor;
}

}  // namespace saltpaw
