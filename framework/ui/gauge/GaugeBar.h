#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "framework/core/ShakeSystem.h"
#include "framework/ui/gauge/UpdateEffectSystem.h"

namespace saltpaw {

class CanvasGroup;
class Text;

/// A health gauge that hides while it is full. The template "Widgets/HealthBar" is one, ready to place in the world.
///
///     GaugeBar: {canvasGroup: ., gaugeBar: Fill, updateEffectSystem: {gaugeBar: Fill, gaugeEffectBar: Trail}}
class GaugeBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills it and hides it.
    void Initialize();

    void UpdateHPBar(int currentHP, int maxHP, bool doShake) { UpdateHPBar(currentHP, maxHP, 0, doShake); }
    void UpdateHPBar(int currentHP, int maxHP, int shieldValue, bool doShake);
    void UpdateArmorGauge(int armorValue, int maxArmor);

    /// Shows it unless it is full; with `isAlwaysShow`, then too.
    void UpdateCanvasGroupAlpha();
    void Visible();
    void Invisible();
    void SetActive(bool isActive) { Object().SetActive(isActive); }

    GuageSystem::UpdateEffectSystem updateEffectSystem;

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> gaugeBar;
    Ref<Text> hpValue;
    Color shieldTextColor{0, 0, 1, 1};
    std::optional<Color> _originColor;
    bool isAlwaysShow = false;
    ShakeSystem shakeSystem;
};

}  // namespace saltpaw
