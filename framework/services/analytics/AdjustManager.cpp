/*
 * Sends Adjust an event for each play-time milestone reached and for ad impressions. The
 * constructor pairs milestones with tokens from the settings, and PlayTimeEvent removes each pair
 * once sent, so the map holds what is still to send.
 */
#include "framework/services/analytics/AdjustManager.h"

#include <array>

#include "engine/assets/SettingsAsset.h"
#include "engine/device/Device.h"
#include "framework/services/ads/AdsManager.h"

namespace saltpaw {
namespace {

constexpr std::array<float, 12> kMilestones = {2, 4, 6, 8, 10, 15, 20, 25, 30, 45, 60, 80};

struct AdjustTokens {
    void Describe(Fields& fields) {
        fields("playTime", playTime);
        fields("adImpression", adImpression);
        fields.Check(playTime.size() == kMilestones.size(), "playTime", "expected one token for each of 12 milestones");
    }

    std::vector<std::string> playTime;
    std::string adImpression;
};

}  // namespace

AdjustManager::AdjustManager() {
    const auto& tokens = LoadSettings<AdjustTokens>("AdjustTokens");
    // Pairs by position, so the tokens must stand in the order of kMilestones; Describe checks
    // that there are as many.
    for (std::size_t i = 0; i < kMilestones.size(); ++i) _playTimeEvents[kMilestones[i]] = tokens.playTime[i];
    _adsImpressionToken = tokens.adImpression;
}

void AdjustManager::Initialize() {
    AdsManager::Instance().ImpressionAction += {this, &AdjustManager::RequestAdsImpressionEvent};
}

void AdjustManager::PlayTimeEvent(float playTime) {
    // A first call with 9 sends 2, 4, 6 and 8; a second with 9 sends nothing, and 10 goes out
    // next.
    while (!_playTimeEvents.IsEmpty() && _playTimeEvents.begin()->first <= playTime) {
        // A copy, not a reference, because Remove destroys the entry that the key came from.
        const auto [seconds, token] = *_playTimeEvents.begin();
        Device::Analytics().Send(AttributionService::Adjust, token);
        _playTimeEvents.Remove(seconds);
    }
}

void AdjustManager::RequestAdsImpressionEvent() {
    Device::Analytics().Send(AttributionService::Adjust, _adsImpressionToken);
}

}  // namespace saltpaw
