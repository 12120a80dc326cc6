#pragma once

#include "engine/device/AdNetwork.h"
#include "framework/services/ads/AdContainer.h"
#include "framework/services/ads/AdsUnitId.h"

namespace saltpaw::KestrovFramework::Ads {

/// The strip at the bottom of the screen. No ad is asked for before it is shown.
class BannerAdContainer final : public AdContainer {
public:
    /// Never calls back.
    void Show(Callback inCallback) override;
    const std::string& UnitId() const override { return AdsUnitId::BannerUnitAd().aos; }

private:
    void Prepare() override;

    std::unique_ptr<BannerView> _bannerAd;
};

}  // namespace saltpaw::KestrovFramework::Ads
