/*
 * Draws a text through the layout it keeps, which works in pixels while the world works in units.
 */
#include "engine/render/text/WorldText.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"

namespace saltpaw {

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("text", text);
    format.Describe(fields);
    fields("color", color);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("size", size);
}

void WorldText::Draw(DrawList& list) {
    Affine pose = GetTransform().LocalToWorld();
    // Only the axes shrink, so one pixel of layout spans 1 / kPixelsPerUnit units; the origin is
    // in units already.
    pose.x /= kPixelsPerUnit;
    pose.y /= kPixelsPerUnit;
    list.SetTransform(pose);

    const Vec2 box = size * kPixelsPerUnit;
    _layout.Arrange(text, format, box);
    _layout.Draw(list, Rect::Around({0, 0}, box), {color, outline, outlineColor});
}

}  // namespace saltpaw
