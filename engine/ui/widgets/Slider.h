#pragma once

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace saltpaw {

class Image;

/// A value that a finger sets along the rectangle, from left to right. The image `fill` and the child `handle`, both
/// optional, show it.
///
///     Slider: {min: 0, max: 10, value: 5, wholeNumbers: true, fill: Fill, handle: Knob}
class Slider final : public Control {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamps, and raises `onValueChanged` if that is a change.
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
    bool KeepsDrag() const override { return IsInteractable(); }

    Event<float> onValueChanged;

private:
    void OnCreate() override;
    float Allowed(float value) const;
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Ref<Image> _fill;
    Ref<UiRect> _handle;
};

}  // namespace saltpaw
