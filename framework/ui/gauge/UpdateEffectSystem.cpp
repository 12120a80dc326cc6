#include "framework/ui/gauge/UpdateEffectSystem.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "framework/core/Pimble.h"
#include "framework/ui/SceneObjectExtention.h"

namespace saltpaw::GuageSystem {

void UpdateEffectSystem::Describe(Fields& fields) {
    fields("useAnimation", useAnimation);
    fields("useShield", useShield);
    fields("shieldGaugeBar", shieldGaugeBar);
    fields("gaugeEffectBar", gaugeEffectBar);
    fields("gaugeBar", gaugeBar);
    fields("waitTime", waitTime);
    fields("decreaseDuration", decreaseDuration);
    fields("useBlink", useBlink);
    fields("blinkImage", blinkImage);
    fields("blinkDuration", blinkDuration);
}

void UpdateEffectSystem::Initialize(Component& owner) {
    _owner = owner;
    SafeFillAmount(shieldGaugeBar, 0);
    if (useBlink) blinkImage->SetEnabled(false);
    ForceUpdateHpGauge(1);
}

void UpdateEffectSystem::UpdateHpGauge(float fillAmountValue) {
    UpdateGauge(fillAmountValue, *gaugeBar, _hpGaugeEffectHandle, true);
}

void UpdateEffectSystem::UpdateShieldGauge(float fillAmountValue) {
    if (useShield) UpdateGauge(fillAmountValue, *shieldGaugeBar, _shieldGaugeEffectHandle, false);
}

void UpdateEffectSystem::ForceUpdateHpGauge(float fiilAmountValue) {
    KillGaugeEffectTween(_hpGaugeEffectHandle);
    SafeFillAmount(gaugeBar, fiilAmountValue);
    SafeFillAmount(gaugeEffectBar, fiilAmountValue);
}

void UpdateEffectSystem::UpdateGauge(float fillAmountValue, Image& gauge, Tween& handle, bool useEffectBar) {
    KillGaugeEffectTween(handle);
    gauge.SetFillAmount(fillAmountValue);
    if (useAnimation && useEffectBar) {
        handle = Tween::Property(*gaugeEffectBar, &Image::FillAmount, &Image::SetFillAmount, gauge.FillAmount(),
                                 decreaseDuration)
                     .SetDelay(waitTime)
                     .BindTo(_owner->Object());
    }
    if (useBlink) PlayBlinkEffect();
}

void UpdateEffectSystem::PlayBlinkEffect() {
    // On an object that is switched off, no routine could put the flash out again.
    if (_owner->Object().IsActiveInHierarchy()) _blinkHandle = Pimble::StopAndStartCo(*_owner, _blinkHandle, Blink());
}

Routine UpdateEffectSystem::Blink() {
    blinkImage->SetEnabled(true);
    co_await Delay(blinkDuration);
    blinkImage->SetEnabled(false);
}

}  // namespace saltpaw::GuageSystem
