/*
 * Passes the game's ad requests to three containers, one for each kind of ad. Initialize has to
 * come first; the containers are set up in the network's answer, and until then they have no ad to
 * show.
 */
#include "framework/services/ads/AdsManager.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/device/Device.h"

namespace saltpaw::KestrovFramework::Ads {

void AdsManager::Initialize(bool isAdsRemoved) {
    // Set before the network answers, so a second call cannot start it twice. The flag tells that
    // Initialize was called, not that an ad is ready; the containers check that themselves.
    if (std::exchange(_isInitialized, true)) return;
    Device::Ads().Initialize([this, isAdsRemoved] {
        _rewardedAd.Initialize(isAdsRemoved);
        _interstitialAd.Initialize(isAdsRemoved);
        _bannerAd.Initialize(isAdsRemoved);
    });
}

void AdsManager::ShowRewardedAd(AdContainer::Callback inCallback) {
    if (_isInitialized) {
        _rewardedAd.Show(std::move(inCallback));
    } else if (inCallback) {
        inCallback(false);
    }
}

void AdsManager::ShowInterstitialAd() {
    if (_isInitialized) _interstitialAd.Show({});
}

void AdsManager::ShowBannerAd() {
    if (_isInitialized) _bannerAd.Show({});
}

void AdsManager::SetAdsRemoved(bool value) {
    if (!_isInitialized) return Log::Error("[ AdsManager] SetAdsRemoved -> _isInitialized is false.");
    _rewardedAd.SetAdsRemoved(value);
    _interstitialAd.SetAdsRemoved(value);
    _bannerAd.SetAdsRemoved(value);
}

}  // namespace saltpaw::KestrovFramework::Ads
