#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

/// The hit flash: every sprite of a model blinks towards white and red, and comes back to its own colours.
class ColorEffectSystem {
public:
    void Describe(Fields& fields);

    /// Adds every sprite renderer that is below `model` now, switched on or not, to those that flash. Once per owner:
    /// a second call adds them all again.
    void InitializeByOnce(Component& owner, const Transform& model);

    /// Starts the flash afresh.
    void DoColorEffect();
    void StopAllColorEffect();

private:
    struct ColorEffectData {
        Ref<SpriteRenderer> renderer;
        Color originEmissionColor;
        Color originMultiplyColor;
    };

    /// From 0, the sprites' own colours, to 1, the peak.
    void _DoColorEffect(float strength);
    void SetOriginColor() { _DoColorEffect(0); }

    std::string emissionColorName = "_EmissionColor";
    std::string multiplyColorName = "_MultiplyColor";
    Color targetEmissionColor = Color::White();
    Color targetMultiplyColor{1, 0, 0, 1};
    float twinkleDuration = 0.1f;  ///< One half of a blink.
    int twinkleCount = 2;

    Ref<Component> _owner;
    PropertyId _emissionColorPropertyId = PropertyId::None;
    PropertyId _multiplyColorPropertyId = PropertyId::None;
    std::vector<ColorEffectData> _effectDatas;
    Tween _handle;
};

}  // namespace saltpaw
