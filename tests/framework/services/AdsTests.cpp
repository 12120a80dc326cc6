#include "engine/device/desktop/DesktopAds.h"
#include "framework/services/ads/AdsManager.h"
#include "tests/framework/services/Helpers.h"

namespace saltpaw {
namespace {

using namespace testing;

// Each unit has its own short value, so the list of requests shows both the kind of ad and whether
// a test unit was chosen.
constexpr std::string_view kUnits = R"({RewardedAd: {aos: r}, InterstitialAd: {aos: i}, BannerAd: {aos: b},
    Test_RewardedAd: {aos: test-r}, Test_InterstitialAd: {aos: test-i}, Test_BannerAd: {aos: test-b}})";

class AdsTest : public Test {
protected:
    void Start(bool isAdsRemoved, std::string_view build = "_deploy: STAGE", std::string_view units = kUnits) {
        AddSettings("BuildSetting", build);
        AddSettings("AdsUnitId", units);
        ads.Initialize(isAdsRemoved);
        // Gives the network time to come up and the first ads time to load.
        app.Step(3);
    }

    void ShowRewarded() {
        ads.ShowRewardedAd([this](bool isWatched) { answers.push_back(isWatched); });
    }
    // The margin of 0.2 s carries the app past closing, so the callback and the reload have
    // happened.
    void LetTheAdEnd() { app.Run(DesktopAds::kShowSeconds + 0.2); }

    // Has to be declared before network, which is looked up per app while the fixture is being
    // built.
    TestApp app;
    DesktopAds& network = PerApp<DesktopAds>();
    AdsManager& ads = AdsManager::Instance();
    std::vector<bool> answers;
};

TEST_F(AdsTest, RewardedAdReportsOnClosingWhetherItPaidAndIsReloaded) {
    Start(false);
    ShowRewarded();
    // The first ad is still on screen and the next is loaded only after it closes, so this call
    // logs an error and its callback gets no answer.
    ShowRewarded();
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[ AdsManager ] Rewarded ad is not ready yet."));
    EXPECT_THAT(answers, IsEmpty());
    LetTheAdEnd();

    network.viewerWatches = false;
    ShowRewarded();
    LetTheAdEnd();
    EXPECT_THAT(answers, ElementsAre(true, false));
    // A rewarded and an interstitial ad are loaded at the start, then one rewarded ad after each
    // of the two closings, whether or not it paid.
    EXPECT_THAT(network.requestedUnits, ElementsAre("test-r", "test-i", "test-r", "test-r"));
}

TEST_F(AdsTest, ServiceBuildAsksForTheRealUnitsAndTheBannerOnlyWhenShown) {
    Start(false, "_deploy: SERVICE");
    // A second Initialize must not load again: only one r and one i precede the reload after the
    // interstitial.
    ads.Initialize(false);
    ads.ShowInterstitialAd();
    LetTheAdEnd();
    ads.ShowBannerAd();
    EXPECT_THAT(network.requestedUnits, ElementsAre("r", "i", "i", "b"));
}

TEST_F(AdsTest, RemovedAdsRewardAtOnceAndLoadNothing) {
    Start(true);
    ShowRewarded();
    ads.ShowInterstitialAd();
    ads.ShowBannerAd();
    // With ads removed the reward is granted without a frame passing.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(network.requestedUnits, IsEmpty());
}

TEST_F(AdsTest, AnswersFalseBeforeInitializeAndNothingUntilTheNetworkIsUp) {
    ShowRewarded();
    ads.SetAdsRemoved(true);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[ AdsManager] SetAdsRemoved -> _isInitialized is false."));
    ads.Initialize(true);
    // Initialised, but no frame has run yet, so the request is dropped and not queued: three
    // frames later the early false is still the sole answer.
    ShowRewarded();
    app.Step(3);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdsTest, FailureToOpenDropsTheCallbackAndFailureToLoadIsNotRetried) {
    Start(false);
    // Set after Start, so that the initial loads succeed and the failures hit the showing and the
    // reload.
    network.showError = "busy";
    network.loadError = "no fill";
    ShowRewarded();
    LetTheAdEnd();
    ads.ShowInterstitialAd();
    LetTheAdEnd();
    EXPECT_THAT(answers, IsEmpty());
    // One load error per kind of ad shows that no further attempt follows, although the app keeps
    // running.
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre("Rewarded ad failed to open full screen content with error : busy",
                            "Rewarded ad failed to load an ad with error : no fill",
                            "[ AdsManager ] Interstitial ad failed to open full screen content with error : busy",
                            "[ AdsManager ] interstitial ad failed to load an ad with error : no fill"));
}

TEST_F(AdsTest, DoesNothingWithoutUnitIds) {
    // The settings hold none of the expected units, so nothing is requested and the rewarded
    // callback is not called.
    Start(false, "_deploy: DEV", "type: SomethingElse");
    ShowRewarded();
    ads.ShowBannerAd();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(network.requestedUnits, IsEmpty());
}

}  // namespace
}  // namespace saltpaw
