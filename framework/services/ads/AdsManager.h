#pragma once

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "framework/services/ads/BannerAdContainer.h"
#include "framework/services/ads/InterstitialAdContainer.h"
#include "framework/services/ads/RewardedAdContainer.h"

namespace saltpaw::KestrovFramework::Ads {

/// The game's door to the ad network.
class AdsManager final : public Singleton<AdsManager> {
public:
    /// Starts the network; the containers are set up when it answers. Later calls do nothing.
    void Initialize(bool isAdsRemoved);

    /// Before `Initialize`, calls back with false. Otherwise see `RewardedAdContainer::Show`.
    void ShowRewardedAd(AdContainer::Callback inCallback = {});
    void ShowInterstitialAd();
    void ShowBannerAd();

    /// A banner that is on the screen stays there.
    void SetAdsRemoved(bool value);

    /// The analytics listen here. A game that wants impressions counted raises it.
    Event<> ImpressionAction;

private:
    RewardedAdContainer _rewardedAd;
    InterstitialAdContainer _interstitialAd;
    BannerAdContainer _bannerAd;
    bool _isInitialized = false;
};

}  // namespace saltpaw::KestrovFramework::Ads

namespace saltpaw {
using KestrovFramework::Ads::AdsManager;
}
