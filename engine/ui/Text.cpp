/*
 * Arranges a string for its rectangle and draws it, and tells the layouts around it when the
 * string changes.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/ui/layout/LayoutController.h"

namespace saltpaw {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    _format.Describe(fields);
    fields("outline", _outline);
    fields("outlineColor", _outlineColor);
}

void Text::SetText(std::string_view text) {
    // Setting the same text again costs no new layout.
    if (_text == text) return;
    _text = text;
    LayoutController::Invalidate(Object());
}

Vec2 Text::Measure(float width) {
    _layout.Arrange(_text, _format, {width, 0});
    return _layout.Size();
}

void Text::Draw(DrawList& list, Color tint) {
    const Rect& area = GetRect().LocalRect();
    // Measure shares this layout and may have left it wrapped at another width, so it is arranged
    // again here.
    _layout.Arrange(_text, _format, area.Size());
    _layout.Draw(list, area, {.color = GetColor() * tint, .outline = _outline, .outlineColor = _outlineColor});
}

}  // namespace saltpaw
