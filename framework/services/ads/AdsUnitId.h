#pragma once

#include <string>

namespace saltpaw {
class Fields;
}

namespace saltpaw::KestrovFramework::Ads {

struct UnitId {
    void Describe(Fields& fields);

    std::string aos;
    std::string ios;
};

struct TestUnitId : UnitId {};

/// The ad network's names for the game's three places for ads.
struct AdsUnitId {
    static constexpr const char* kAssetName = "AdsUnitId";

    /// With every id empty when the asset is missing, faulty or of another type.
    static const AdsUnitId& Instance();

    /// The real unit in a service build, and the test unit in any other.
    static const UnitId& RewardedUnitAd();
    static const UnitId& InterstitialUnitAd();
    static const UnitId& BannerUnitAd();

    /// The asset is read-only in the app.
    void Save() const {}

    void Describe(Fields& fields);

    UnitId RewardedAd;
    UnitId InterstitialAd;
    UnitId BannerAd;
    TestUnitId Test_RewardedAd;
    TestUnitId Test_InterstitialAd;
    TestUnitId Test_BannerAd;
};

}  // namespace saltpaw::KestrovFramework::Ads
