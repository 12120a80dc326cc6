#pragma once

#include "engine/ui/UiElement.h"

namespace saltpaw {

/// What images and texts share. Fingers pass through one unless it says `blocksTouch: true`, as a popup's panel or
/// the cover over a button must. Controls catch touches on their own rectangle.
class Graphic : public UiElement {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    void SetBlocksTouch(bool blocksTouch) { _blocksTouch = blocksTouch; }
    TouchRole GetTouchRole() const override { return _blocksTouch ? TouchRole::Catches : TouchRole::None; }

private:
    Color _color;
    bool _blocksTouch = false;
};

}  // namespace saltpaw
