#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace saltpaw {

/// Shows a sprite in the world, with its pivot on the object. Both faces draw, so a half turn about y mirrors it.
class SpriteRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// What it covers in its object's space, before flipping. Empty without a sprite.
    Rect LocalBounds() const;
    Vec2 DrawnSize() const { return LocalBounds().Size(); }

    const Sprite* sprite = nullptr;
    Color color;
    std::optional<Color> bottomColor;  ///< With it, the tint runs from `color` at the top to this.
    bool inheritColor = false;         ///< Multiplies by the colour of the nearest sprite renderer above it.
    DrawMode drawMode = DrawMode::Simple;
    std::optional<Vec2> size;  ///< In units, in any mode; the sprite's own if not given. The pivot keeps its share.
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    Material material;
    MaterialBlock propertyBlock;  ///< Laid over the material for passing effects; neither loaded nor copied.

private:
    Color InheritedColor() const;
};

}  // namespace saltpaw
