/*
 * Loads the ad unit ids once per app and picks the real or the test one by the build's deploy
 * setting. The ad containers read their ids through the three unit functions, which return
 * references into the loaded copy.
 */
#include "framework/services/ads/AdsUnitId.h"

#include "engine/app/Log.h"
#include "framework/services/settings/BuildSetting.h"
#include "framework/services/settings/CachedSettings.h"

namespace saltpaw::KestrovFramework::Ads {
namespace {

struct LoadedUnits {
    LoadedUnits() {
        // A fault while reading the asset must not escape the constructor; the ids then stay
        // empty, and AdContainer::Initialize leaves its container not set up while ads are on.
        Log::Guarded([this] {
            if (const AdsUnitId* found = FindCachedSettings<AdsUnitId>()) units = *found;
        });
    }

    AdsUnitId units;
};

// Only a SERVICE build gets the real unit, so a new deploy kind falls to the test one.
const UnitId& ForThisBuild(const UnitId& real, const UnitId& test) {
    return BuildSetting::BuildSetting::Deploy() == BuildSetting::EDeploy::SERVICE ? real : test;
}

}  // namespace

void UnitId::Describe(Fields& fields) {
    fields("aos", aos);
    fields("ios", ios);
}

void AdsUnitId::Describe(Fields& fields) {
    fields("RewardedAd", RewardedAd);
    fields("InterstitialAd", InterstitialAd);
    fields("BannerAd", BannerAd);
    fields("Test_RewardedAd", Test_RewardedAd);
    fields("Test_InterstitialAd", Test_InterstitialAd);
    fields("Test_BannerAd", Test_BannerAd);
}

const AdsUnitId& AdsUnitId::Instance() {
    return PerApp<LoadedUnits>().units;
}

const UnitId& AdsUnitId::RewardedUnitAd() {
    return ForThisBuild(Instance().RewardedAd, Instance().Test_RewardedAd);
}

const UnitId& AdsUnitId::InterstitialUnitAd() {
    return ForThisBuild(Instance().InterstitialAd, Instance().Test_InterstitialAd);
}

const UnitId& AdsUnitId::BannerUnitAd() {
    return ForThisBuild(Instance().BannerAd, Instance().Test_BannerAd);
}

}  // namespace saltpaw::KestrovFramework::Ads
