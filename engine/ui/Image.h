#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace saltpaw {

/// A sprite laid over its rectangle, or plain colour without one. A sizeless rectangle takes the sprite's own size.
///
///     Image: {sprite: GoldCoin, keepAspect: true}
///     Image: {sprite: Panel, blocksTouch: true}             # a sprite with a border is sliced, unless told otherwise
///     Image: {sprite: Awning, drawMode: Tiled, pixelSize: 0.5}
///     Image: {sprite: Bar, fill: FromLeft, fillAmount: 0.4}  # FromRight, FromBottom, FromTop, (Counter)Clockwise
///     Image: {color: "#14245AB8", bottomColor: "#14245A00"}
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    float FillAmount() const { return _fill.amount; }
    /// Clamped to between 0 and 1.
    void SetFillAmount(float amount) { _fill.amount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, Color tint) override;

private:
    void OnCreate() override;

    const Sprite* _sprite = nullptr;
    std::optional<DrawMode> _drawMode;
    std::optional<Color> _bottomColor;
    Fill _fill;
    float _pixelSize = 1;  ///< Scales borders and tiles.
    bool _keepAspect = false;
};

}  // namespace saltpaw
