/*
 * Turns one finger's way from where it came down into a direction, with the knob following.
 * Creation, disabling and lifting the finger all end in Release, which centres the knob and hides
 * the base.
 */
#include "engine/ui/widgets/Joystick.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void Joystick::Describe(Fields& fields) {
    fields("base", _base);
    fields("knob", _knob);
    fields("radius", _radius);
    fields.Check(_radius > 0, "radius", "must be above 0");
}

void Joystick::Release() {
    _finger.reset();
    Deflect({0, 0});
    if (_base) _base->Object().SetActive(false);
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    // A second finger is ignored while the first one holds the stick.
    if (IsHeld()) return;
    _finger = pointer.finger;
    _origin = GetRect().ToLocal(pointer.position);
    if (!_base) return;
    _base->Object().SetActive(true);
    _base->GetTransform().SetPosition2D(pointer.position);
}

void Joystick::OnPointerMove(const Pointer& pointer) {
    if (_finger != pointer.finger) return;
    const Vec2 way = GetRect().ToLocal(pointer.position) - _origin;
    // With radius 120, a way of 60 gives length 0.5, and 240 gives 1.
    Deflect(way / std::max(Length(way), _radius));
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    if (_finger == pointer.finger) Release();
}

void Joystick::OnDisable() {
    UiElement::OnDisable();
    Release();
}

void Joystick::Deflect(Vec2 direction) {
    _direction = direction;
    if (_knob) _knob->SetAnchoredPosition(direction * _radius);
}

}  // namespace saltpaw
