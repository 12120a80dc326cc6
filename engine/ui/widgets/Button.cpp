/*
 * Adds a click event, a sunken look while pressed and an optional disabled sprite to a control.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

namespace saltpaw {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("sink", _sink);
    fields("disabledSprite", _disabledSprite);
    if (!fields.IsLoading()) fields("normalSprite", _normalSprite);
}

void Button::Restyle(UiPaint& paint) {
    if (!_disabledSprite) Control::Restyle(paint);
    // Follows the object's own Y axis in world space, so a sink of 8 at scale 0.5 lowers it by 4.
    if (IsPressed()) paint.shift -= Vec2(GetTransform().LocalToWorld().y) * _sink;
}

void Button::OnPointerClick(const Pointer&) {
    if (IsInteractable()) onClick();
}

void Button::OnCreate() {
    OnInteractableChanged();
}

void Button::OnInteractableChanged() {
    Image* image = _disabledSprite ? GetComponent<Image>() : nullptr;
    if (!image) return;
    // Without this test, a second call while disabled would keep the disabled sprite as the normal
    // one.
    if (image->GetSprite() != _disabledSprite) _normalSprite = image->GetSprite();
    image->SetSprite(IsInteractable() ? _normalSprite : _disabledSprite);
}

}  // namespace saltpaw
