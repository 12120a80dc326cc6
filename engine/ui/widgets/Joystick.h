#pragma once

#include <optional>

#include "engine/ui/UiElement.h"
#include "engine/ui/touch/PointerHandler.h"

namespace saltpaw {

/// A floating stick: it appears where a finger comes down in its rectangle, and goes when that finger is lifted.
/// `base` is a child and `knob` a child of that; `radius` is the finger's way to full deflection, in pixels.
///
///     Joystick: {base: Ring, knob: Ring/Knob, radius: 120}
class Joystick final : public UiElement, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// At most 1 long, and zero while nobody holds it.
    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _finger.has_value(); }
    float Radius() const { return _radius; }

    /// Lets go as if the finger were lifted. That finger steers nothing until it comes down again.
    void Release();

    TouchRole GetTouchRole() const override { return TouchRole::Catches; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }

private:
    void OnCreate() override { Release(); }
    void OnDisable() override;
    void Deflect(Vec2 direction);

    Ref<UiRect> _base;
    Ref<UiRect> _knob;
    float _radius = 120;
    std::optional<int> _finger;
    Vec2 _origin;
    Vec2 _direction;
};

}  // namespace saltpaw
