/*
 * Ties an element to the nearest canvas above it from enabling until disabling, and marks that
 * canvas stale so that it collects its elements anew.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/Canvas.h"

namespace saltpaw {

UiRect& UiElement::GetRect() {
    if (!_rect) _rect = UiRect::Of(Object());
    return *_rect;
}

Canvas* UiElement::GetCanvas() const {
    return _canvas;
}

void UiElement::OnEnable() {
    GetRect();
    Join(Object().GetComponentInParent<Canvas>());
}

void UiElement::OnDisable() {
    Join(nullptr);
}

void UiElement::OnReparent() {
    Join(Object().GetComponentInParent<Canvas>());
}

// Both canvases go stale, as one loses the element and the other gains it.
void UiElement::Join(Canvas* canvas) {
    if (_canvas) _canvas->_isStale = true;
    _canvas = canvas;
    if (canvas) canvas->_isStale = true;
}

}  // namespace saltpaw
