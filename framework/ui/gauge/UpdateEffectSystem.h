#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

class Image;

namespace GuageSystem {

/// The bars of a gauge: a fill that jumps to each new value, an effect bar behind it that catches up after a wait,
/// and optionally a shield bar and a blink.
class UpdateEffectSystem {
public:
    void Describe(Fields& fields);

    /// Fills the bars and empties the shield. The owner runs the blink, and the tweens end with its object.
    void Initialize(Component& owner);

    void UpdateHpGauge(float fillAmountValue);
    /// Does nothing without `useShield`.
    void UpdateShieldGauge(float fillAmountValue);
    /// Sets the fill and the effect bar at once, with no blink.
    void ForceUpdateHpGauge(float fiilAmountValue);

    static void KillGaugeEffectTween(Tween handle) { handle.Kill(); }
    void PlayBlinkEffect();

private:
    void UpdateGauge(float fillAmountValue, Image& gauge, Tween& handle, bool useEffectBar);
    Routine Blink();

    Ref<Component> _owner;
    bool useAnimation = true;
    bool useShield = false;
    Ref<Image> shieldGaugeBar;
    Ref<Image> gaugeEffectBar;
    Ref<Image> gaugeBar;
    float waitTime = 0.5f;
    float decreaseDuration = 0.5f;
    bool useBlink = false;
    Ref<Image> blinkImage;
    float blinkDuration = 0.3f;
    Tween _hpGaugeEffectHandle;
    Tween _shieldGaugeEffectHandle;
    RoutineHandle _blinkHandle;
};

}  // namespace GuageSystem
}  // namespace saltpaw
