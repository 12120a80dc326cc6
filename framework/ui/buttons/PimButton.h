#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/ui/buttons/ButtonAnimation.h"
#include "framework/ui/buttons/ButtonDownHoldingHandler.h"

namespace saltpaw {

/// The button of every screen: a click punches it and makes a sound, and it can repeat an action while it is held.
///
///     PimButton: {}
///     PimButton: {useClickSound: false, animationSystem: {strength: 0.05}}  # and all that a `Button` takes
class PimButton final : public Button {
public:
    void Describe(Fields& fields) override;

    void PlaySound();

    void OnPointerDown(const Pointer&) override { onDownHolding.Start(); }
    void OnPointerUp(const Pointer&) override { onDownHolding.End(); }

    ButtonDownHoldingHandler onDownHolding;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    bool useClickSound = true;
    ButtonAnimationSystem animationSystem;
};

}  // namespace saltpaw
