#pragma once

#include "engine/device/AdNetwork.h"
#include "framework/services/ads/AdContainer.h"
#include "framework/services/ads/AdsUnitId.h"

namespace saltpaw::KestrovFramework::Ads {

/// An ad that the player chooses to watch. It counts as watched when the network reports that it paid.
class RewardedAdContainer final : public AdContainer {
public:
    /// Calls back when the ad closes, or at once when ads are removed; not at all when the ad cannot be shown.
    void Show(Callback inCallback) override;
    const std::string& UnitId() const override { return AdsUnitId::RewardedUnitAd().aos; }

private:
    void Prepare() override;
    void OnLoaded(std::unique_ptr<FullScreenAd> ad, const std::string& error);
    void OnClosed();

    std::unique_ptr<FullScreenAd> _rewardedAd;
    bool _isWatched = false;
    Callback _callback;
};

}  // namespace saltpaw::KestrovFramework::Ads
