/*
 * Keeps one rewarded ad loaded and tells the game whether it was watched. Show stores the
 * callback, the paid event marks the ad as watched, and OnClosed reports that and prepares the
 * next ad. The callback and the mark belong to one ad, so Prepare clears both.
 */
#include "framework/services/ads/RewardedAdContainer.h"

#include "engine/app/Log.h"
#include "engine/device/Device.h"

namespace saltpaw::KestrovFramework::Ads {

void RewardedAdContainer::Show(Callback inCallback) {
    if (!_isInited) return;
    if (_isAdsRemoved) {
        if (inCallback) inCallback(true);
        return;
    }
    if (!_rewardedAd || !_rewardedAd->CanShow()) return Log::Error("[ AdsManager ] Rewarded ad is not ready yet.");
    // Stored only once the ad can be shown, and before it opens, because OnClosed takes the
    // callback from here.
    _callback = std::move(inCallback);
    _rewardedAd->Show();
    Log::Info("[ AdsManager ] Show Rewarded Video.");
}

void RewardedAdContainer::Prepare() {
    _rewardedAd.reset();
    _callback = nullptr;
    _isWatched = false;
    Device::Ads().Load(AdFormat::Rewarded, UnitId(), std::bind_front(&RewardedAdContainer::OnLoaded, this));
}

void RewardedAdContainer::OnLoaded(std::unique_ptr<FullScreenAd> ad, const std::string& error) {
    if (!ad) return Log::Error("Rewarded ad failed to load an ad with error : {}", error);
    Log::Info("Rewarded ad loaded with response : {}", ad->ResponseInfo());

    ad->paid += [this](std::int64_t value, const std::string& currency) {
        _isWatched = true;
        Log::Info("Rewarded ad paid {} {}.", value, currency);
    };
    ad->impressionRecorded += [] { Log::Info("Rewarded ad recorded an impression."); };
    ad->clicked += [] { Log::Info("Rewarded ad was clicked."); };
    ad->opened += [] { Log::Info("Rewarded ad full screen content opened."); };
    ad->closed += {this, &RewardedAdContainer::OnClosed};
    ad->failed += [this](const std::string& reason) {
        Log::Error("Rewarded ad failed to open full screen content with error : {}", reason);
        // Prepare drops the stored callback, so the game is not called for an ad that failed to
        // open.
        Prepare();
    };
    _rewardedAd = std::move(ad);
}

void RewardedAdContainer::OnClosed() {
    Log::Info("Rewarded ad full screen content closed.");
    // Must run before Prepare, which clears the callback and the watched mark. Guarded keeps a
    // throw in the game's callback from stopping the next load.
    if (_callback) Log::Guarded([this] { _callback(_isWatched); });
    Prepare();
}

}  // namespace saltpaw::KestrovFramework::Ads
