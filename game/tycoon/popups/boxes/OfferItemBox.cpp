/*
 * Holds what the rows that sell levels for gold have in common: the check of the purse, the
 * payment and the drawing. A derived row builds an Offer from its own table data and passes it to
 * ShowOffer. On a click it has to ask CanPay before Pay, which makes no check of its own.
 */
#include "game/tycoon/popups/boxes/OfferItemBox.h"

#include <fmt/format.h>
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/data/DataManager.h"
#include "game/shell/AllString.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/view/CommonSo.h"

namespace saltpaw {

void OfferItemBox::Describe(Fields& fields) {
    fields("icon", icon);
    fields("level", level);
    fields("title", title);
    fields("description", description);
    fields("effectValue", effectValue);
    fields("assetIcon", assetIcon);
    fields("price", price);
    fields("greyFace", greyFace);
}

bool OfferItemBox::CanPay(int gold) {
    return CoreDB().ItemDB.IsEnoughItem(ItemDatabase::GOLD_COIN, gold);
}

void OfferItemBox::Pay(int gold) {
    CoreDB().ItemDB.DecreaseItem(ItemDatabase::GOLD_COIN, gold);
    SoundManager::Instance()->PlaySFX(AllString::Sfx_UpgradePurchase, true, false);
}

std::string OfferItemBox::FormatEffect(float now, float next, bool isMax) {
    // Seven significant digits hide float noise, and trailing zeros are dropped: 1.2f prints as
    // 1.2 and 2.0f as 2.
    const auto digits = [](float value) { return fmt::format("{:.7g}", value); };
    return isMax ? digits(now) : SafeStringFormat(AllString::FormatCurrentNext, digits(now), digits(next));
}

void OfferItemBox::ShowOffer(const Offer& offer) {
    auto& images = ResourceManager::Instance().Image;
    SafeSprite(icon, images.GetItem(offer.iconName));
    SafeTextFormat(level, AllString::FormatLv, offer.level);
    SafeText(title, offer.title);
    SafeText(description, offer.description);
    SafeText(effectValue, offer.effect);
    SafeSprite(assetIcon, images.GetItem(AllString::GoldCoin));
    // A missing price stands for the highest level, and the label says so in place of an amount.
    SafeText(price, offer.price ? SafeStringFormat(AllString::FormatGold, *offer.price) : AllString::Max);
    SafeColor(price, offer.isAffordable ? Color::White() : CommonSo::Get().redColor);
    // Either reason is enough, so a row at the highest level stays grey however much gold there
    // is.
    SafeSetActive(greyFace, !offer.price || !offer.isAffordable);
    Object().SetActive(true);
}

}  // namespace saltpaw
