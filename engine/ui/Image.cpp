/*
 * Puts a sprite, or a plain colour, into the draw list as one entry styled from the loaded fields
 * and the tint handed down. The sprite's own size reaches the rectangle only on creation or on
 * request; drawing fits itself to the rectangle as it then is.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"

namespace saltpaw {
namespace {

bool HasBorder(const Sprite& sprite) {
    const auto& border = sprite.Record().border;
    return border.left + border.top + border.right + border.bottom > 0;
}

/// The largest box of that shape in the middle of the area.
Rect FitInside(const Rect& area, Vec2 shape) {
    // The smaller scale keeps both sides inside: an area of 200 x 100 and a shape of 50 x 50 give
    // scales 4 and 2, so the box is 100 x 100.
    const Vec2 scales = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(scales.x, scales.y));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("drawMode", _drawMode);
    fields("bottomColor", _bottomColor);
    fields("fill", _fill.method);
    fields("fillAmount", _fill.amount);
    fields("pixelSize", _pixelSize);
    fields("keepAspect", _keepAspect);
    fields.Check(_fill.amount >= 0 && _fill.amount <= 1, "fillAmount", "must lie between 0 and 1");
    fields.Check(_pixelSize > 0, "pixelSize", "must be above 0");
}

void Image::SetNativeSize() {
    if (_sprite) GetRect().SetSize(_sprite->PixelSize());
}

void Image::OnCreate() {
    // A written size or stretching anchors take precedence over the sprite's size.
    if (GetRect().IsSizeless()) SetNativeSize();
}

void Image::Draw(DrawList& list, Color tint) {
    SpriteStyle style{.color = GetColor() * tint, .pixelSize = _pixelSize, .fill = _fill};
    if (_bottomColor) style.bottomColor = *_bottomColor * tint;
    // A written mode wins, even over the border.
    style.mode = _drawMode.value_or(_sprite && HasBorder(*_sprite) ? DrawMode::Sliced : DrawMode::Simple);

    const Rect& area = GetRect().LocalRect();
    list.AddSprite(_sprite, _sprite && _keepAspect ? FitInside(area, _sprite->PixelSize()) : area, style);
}

}  // namespace saltpaw
