#pragma once

#include <optional>
#include <string>
#include <string_view>
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Image;
class Text;

/// A row that sells the next level of something for gold.
class OfferItemBox : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    struct Offer {
        std::string_view iconName;
        std::string_view title;
        std::string_view description;
        int level;
        std::string effect;
        std::optional<int> price;  ///< None at the highest level.
        bool isAffordable;
    };

    static bool CanPay(int gold);
    /// Takes the gold, with the sound of a purchase.
    static void Pay(int gold);
    /// "1.5 > 2", or the present value alone when there is no next one.
    static std::string FormatEffect(float now, float next, bool isMax);

    /// Fills the row in and switches it on.
    void ShowOffer(const Offer& offer);

private:
    Ref<Image> icon;
    Ref<Text> level;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> effectValue;
    Ref<Image> assetIcon;
    Ref<Text> price;
    Ref<SceneObject> greyFace;  ///< Lies over the button's own while a tap would buy nothing.
};

}  // namespace saltpaw
