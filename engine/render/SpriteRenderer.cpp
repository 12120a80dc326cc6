/*
 * Works out a sprite's area and colours and hands them to the draw list. Draw mirrors the pose if
 * asked, stops if the area is out of sight, and only then gathers colours from the renderers
 * above, the material and the property block.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("bottomColor", bottomColor);
    fields("inheritColor", inheritColor);
    fields("drawMode", drawMode);
    fields("size", size);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("additive", additive);
    fields("material", material);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect own = sprite->Bounds();
    if (!size) return own;
    // A sprite from -1 to 3 has its pivot a quarter of the way in, so at a width of 8 it starts at
    // -2.
    const Vec2 corner = own.Min() / own.Size() * *size;
    return {corner.x, corner.y, size->x, size->y};
}

// Climbs from the parent, multiplying as it goes, and ends with the first renderer that does not
// itself inherit or has none above it.
Color SpriteRenderer::InheritedColor() const {
    const Transform* parent = inheritColor ? GetTransform().Parent() : nullptr;
    const auto* above = parent ? parent->Object().GetComponentInParent<SpriteRenderer>() : nullptr;
    return above ? above->color * above->InheritedColor() : Color::White();
}

void SpriteRenderer::Draw(DrawList& list) {
    if (flipX || flipY) {
        Affine pose = GetTransform().LocalToWorld();
        // The origin stays, so the picture is mirrored about its pivot.
        if (flipX) pose.x = -pose.x;
        if (flipY) pose.y = -pose.y;
        list.SetTransform(pose);
    }
    const Rect area = LocalBounds();
    if (!list.IsVisible(area)) return;

    // Chosen for each property by itself, so a block with only a tint leaves the material's arc in
    // force.
    const auto source = [&](PropertyId id) -> const MaterialBlock& {
        return propertyBlock.Has(id) ? propertyBlock : material;
    };
    const auto colorOf = [&](PropertyId id) { return source(id).GetColor(id); };
    const Color tint = InheritedColor() * colorOf(PropertyId::Tint) * colorOf(PropertyId::MultiplyColor);
    // The tint reaches both ends of the gradient, and an arc of 90 degrees becomes a fill of 0.25.
    list.AddSprite(sprite, area,
                   {.color = color * tint,
                    .bottomColor = bottomColor.value_or(color) * tint,
                    .emission = colorOf(PropertyId::EmissionColor),
                    .additive = additive,
                    .mode = drawMode,
                    .pixelSize = 1 / kPixelsPerUnit,
                    .fill = {FillMethod::Clockwise, source(PropertyId::Arc).GetFloat(PropertyId::Arc) / 360}});
}

}  // namespace saltpaw
