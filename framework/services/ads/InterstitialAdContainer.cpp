/*
 * Keeps one interstitial ad loaded ahead of time. Prepare asks for an ad, OnLoaded stores it, and
 * closing it or failing to open it leads back to Prepare for the next one.
 */
#include "framework/services/ads/InterstitialAdContainer.h"

#include "engine/app/Log.h"
#include "engine/device/Device.h"

namespace saltpaw::KestrovFramework::Ads {

void InterstitialAdContainer::Show(Callback inCallback) {
    if (!_isInited) return;
    if (_isAdsRemoved) {
        // AdsManager passes an empty callback, and calling an empty std::function would throw.
        if (inCallback) inCallback(true);
        return;
    }
    if (!_interstitialAd || !_interstitialAd->CanShow()) return Log::Error("Interstitial ad is not ready yet.");
    Log::Info("Showing interstitial ad.");
    _interstitialAd->Show();
}

void InterstitialAdContainer::Prepare() {
    // With the old ad gone, Show reports "not ready" until OnLoaded stores the new one.
    _interstitialAd.reset();
    Device::Ads().Load(AdFormat::Interstitial, UnitId(), std::bind_front(&InterstitialAdContainer::OnLoaded, this));
}

void InterstitialAdContainer::OnLoaded(std::unique_ptr<FullScreenAd> ad, const std::string& error) {
    if (!ad) return Log::Error("[ AdsManager ] interstitial ad failed to load an ad with error : {}", error);
    Log::Info("[ AdsManager ] Interstitial ad loaded with response : {}", ad->ResponseInfo());

    ad->closed += [this] {
        Log::Info("[ AdsManager ] Interstitial Ad full screen content closed.");
        Prepare();
    };
    ad->failed += [this](const std::string& reason) {
        Log::Error("[ AdsManager ] Interstitial ad failed to open full screen content with error : {}", reason);
        Prepare();
    };
    // Stored after the handlers are attached, so an ad that Show can find already leads back to
    // Prepare when it ends.
    _interstitialAd = std::move(ad);
}

}  // namespace saltpaw::KestrovFramework::Ads
