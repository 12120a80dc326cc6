/*
 * Creates the banner view in Prepare but loads an ad only in Show, which does nothing when ads are
 * removed or no view exists.
 */
#include "framework/services/ads/BannerAdContainer.h"

#include "engine/device/Device.h"

namespace saltpaw::KestrovFramework::Ads {

void BannerAdContainer::Prepare() {
    _bannerAd.reset();
    _bannerAd = Device::Ads().CreateBanner(UnitId());
}

void BannerAdContainer::Show(Callback) {
    if (!_isAdsRemoved && _bannerAd) _bannerAd->LoadAd();
}

}  // namespace saltpaw::KestrovFramework::Ads
