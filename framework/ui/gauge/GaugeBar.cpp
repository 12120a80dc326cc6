#include "framework/ui/gauge/GaugeBar.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace saltpaw {
namespace {

float Share(long long part, long long whole) {
    if (part <= 0) return 0;
    return part >= whole ? 1 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void GaugeBar::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("gaugeBar", gaugeBar);
    fields("hpValue", hpValue);
    fields("shieldTextColor", shieldTextColor);
    fields("isAlwaysShow", isAlwaysShow);
    fields("updateEffectSystem", updateEffectSystem);
    fields("shakeSystem", shakeSystem);
}

void GaugeBar::Initialize() {
    Invisible();
    // A gauge that is used again may still wear the shield's colour.
    if (hpValue && !_originColor) _originColor = hpValue->GetColor();
    updateEffectSystem.Initialize(*this);
    shakeSystem.Initialize(GetTransform());
}

void GaugeBar::UpdateHPBar(int currentHP, int maxHP, int shieldValue, bool doShake) {
    const long long total = static_cast<long long>(currentHP) + shieldValue;
    if (hpValue) {
        hpValue->SetText(std::to_string(total));
        hpValue->SetColor(shieldValue != 0 ? shieldTextColor : _originColor.value_or(Color::White()));
    }
    updateEffectSystem.UpdateHpGauge(Share(currentHP, std::max<long long>(maxHP, total)));
    if (doShake) shakeSystem.Shake();
    UpdateCanvasGroupAlpha();
}

void GaugeBar::UpdateArmorGauge(int armorValue, int maxArmor) {
    updateEffectSystem.UpdateShieldGauge(Share(armorValue, maxArmor));
}

void GaugeBar::UpdateCanvasGroupAlpha() {
    if (isAlwaysShow) return Visible();
    if (gaugeBar->FillAmount() == 1) return Invisible();
    if (canvasGroup->Alpha() == 0) Visible();
}

void GaugeBar::Visible() {
    canvasGroup->SetAlpha(1);
}

void GaugeBar::Invisible() {
    canvasGroup->SetAlpha(0);
}

}  // namespace saltpaw
