#pragma once

#include "engine/device/AdNetwork.h"
#include "framework/services/ads/AdContainer.h"
#include "framework/services/ads/AdsUnitId.h"

namespace saltpaw::KestrovFramework::Ads {

/// An ad between two scenes of play.
class InterstitialAdContainer final : public AdContainer {
public:
    /// Calls back only when ads are removed.
    void Show(Callback inCallback) override;
    const std::string& UnitId() const override { return AdsUnitId::InterstitialUnitAd().aos; }

private:
    void Prepare() override;
    void OnLoaded(std::unique_ptr<FullScreenAd> ad, const std::string& error);

    std::unique_ptr<FullScreenAd> _interstitialAd;
};

}  // namespace saltpaw::KestrovFramework::Ads
