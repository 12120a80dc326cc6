#pragma once

#include "engine/ui/UiElement.h"

namespace saltpaw {

/// Fades its object and all below it as one.
///
///     CanvasGroup: {alpha: 0, touchable: false}
class CanvasGroup final : public UiElement {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When false, fingers pass through the whole group. The alpha has no say in that.
    void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }

    void Restyle(UiPaint& paint) override { paint.tint.a *= _alpha; }
    TouchRole GetTouchRole() const override { return _isTouchable ? TouchRole::None : TouchRole::Shields; }

private:
    float _alpha = 1;
    bool _isTouchable = true;
};

}  // namespace saltpaw
