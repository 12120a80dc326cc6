#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

class CanvasGroup;
class Image;
class Text;

/// The counter of one item.
class AssetAmountItemBox final : public Component {
public:
    /// With commas between thousands; one that `shortens` counts thousands and millions past 999, as "1.2k" or "12M".
    static std::string Format(int amount, bool shortens);

    void Describe(Fields& fields) override;
    void Initialize(int assetId);

    int AssetId() const { return _assetId; }

    /// Shows it. An animation counts from the last amount given, and hides the counter if it ends at 0.
    void UpdateAssetAmount(int targetAmount, bool useAnimation);
    void DoFadeOutDisable();

private:
    void ShowAmount(int value);
    void Hide() { Object().SetActive(false); }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> icon;
    Ref<Text> amount;
    float animationDuration = 0.3f;
    bool shortens = false;  ///< For the small counters.
    int _assetId = 0;
    int _prevAmount = 0;
    Tween _handle;
};

}  // namespace saltpaw
