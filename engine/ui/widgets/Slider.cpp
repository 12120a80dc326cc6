/*
 * Maps a finger's place along the track to a value, and shows it by the fill and the handle.
 * Changes go through SetValue, which raises the event; OnCreate corrects the loaded value
 * silently.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

namespace saltpaw {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("min", _min);
    fields("max", _max);
    fields("value", _value);
    fields("wholeNumbers", _wholeNumbers);
    fields("fill", _fill);
    fields("handle", _handle);
    fields.Check(_min <= _max, "max", "must not be below min");
}

void Slider::SetValue(float value) {
    value = Allowed(value);
    // Compared after rounding, so moving within one whole number raises nothing.
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnPointerMove(const Pointer& pointer) {
    if (!IsInteractable()) return;
    const Rect& track = GetRect().LocalRect();
    // A quarter along a track from 0 to 10 gives 2.5, which `wholeNumbers` makes 3.
    SetValue(Lerp(_min, _max, InverseLerp(track.x, track.Max().x, GetRect().ToLocal(pointer.position).x)));
}

void Slider::OnCreate() {
    _value = Allowed(_value);
    ShowValue();
}

float Slider::Allowed(float value) const {
    // Clamped last, so rounding cannot leave the range.
    return std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
}

void Slider::ShowValue() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

}  // namespace saltpaw
