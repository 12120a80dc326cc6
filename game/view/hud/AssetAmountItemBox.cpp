/*
 * Shows one item's amount as text and can count from the last amount to the new one. Initialize
 * ties the box to an item and its icon; UpdateAssetAmount then changes the number, and each step
 * of its tween goes through ShowAmount and Format. The tweens run on unscaled time, so slowing or
 * pausing the game's time does not hold them up.
 */
#include "game/view/hud/AssetAmountItemBox.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/data/GetData.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

std::string AssetAmountItemBox::Format(int amount, bool shortens) {
    constexpr int kThousand = 1000;
    constexpr int kMillion = kThousand * kThousand;
    const FormatArgument grouped[] = {amount};
    if (!shortens || amount < kThousand) return CompositeFormat("{0:N0}", grouped);
    // Rounded down, so that a counter never shows more than there is.
    const auto inUnits = [amount](int unit, const char* suffix) {
        // From ten units up the fraction is dropped: 12,999 becomes "12k".
        if (amount >= 10 * unit) return fmt::format("{}{}", amount / unit, suffix);
        // The first digit after the point. For 1,234 in thousands, 1234 / 100 is 12, whose last
        // digit gives "1.2k"; 2,050 has no tenths and becomes "2k".
        const int tenths = amount / (unit / 10) % 10;
        return tenths == 0 ? fmt::format("{}{}", amount / unit, suffix)
                           : fmt::format("{}.{}{}", amount / unit, tenths, suffix);
    };
    return amount < kMillion ? inUnits(kThousand, "k") : inUnits(kMillion, "M");
}

void AssetAmountItemBox::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("icon", icon);
    fields("amount", amount);
    fields("animationDuration", animationDuration);
    fields("shortens", shortens);
}

void AssetAmountItemBox::Initialize(int assetId) {
    _assetId = assetId;
    const ItemDatatable& item = GetData<ItemDatatable>::Find(assetId);
    // A row whose ID is 0 clears the icon instead of looking one up.
    icon->SetSprite(item.ID == 0 ? nullptr : ResourceManager::Instance().Image.GetItem(item.iconName));
}

void AssetAmountItemBox::UpdateAssetAmount(int targetAmount, bool useAnimation) {
    Object().SetActive(true);
    canvasGroup->SetAlpha(1);
    _handle.Kill();
    ShowAmount(useAnimation ? _prevAmount : targetAmount);
    if (useAnimation) {
        _handle = Tween::Value(_prevAmount, targetAmount, animationDuration, [this](int value) { ShowAmount(value); })
                      .SetTarget(*this)
                      .SetUnscaled();
        // Without an animation the box stays on and shows 0.
        if (targetAmount == 0) _handle.OnComplete({this, &AssetAmountItemBox::Hide});
    }
    // Stored at once, not when the count ends: if a count from 10 to 50 is cut short by an
    // animated update to 80, the text jumps to 50 and goes on from there.
    _prevAmount = targetAmount;
}

void AssetAmountItemBox::DoFadeOutDisable() {
    Tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(0);
    Tween::Sequence()
        .AppendInterval(animationDuration)
        .SetTarget(*canvasGroup)
        .SetUnscaled()
        .OnComplete({this, &AssetAmountItemBox::Hide});
}

void AssetAmountItemBox::ShowAmount(int value) {
    amount->SetText(Format(value, shortens));
}

}  // namespace saltpaw
