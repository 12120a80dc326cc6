#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/Singleton.h"

namespace saltpaw {

/// Tells the Adjust service of play-time milestones and ad impressions, by the tokens in the settings "AdjustTokens".
class AdjustManager final : public KestrovFramework::Common::Singleton<AdjustManager> {
public:
    AdjustManager();

    /// Listens for ad impressions, once however often it is called.
    void Initialize();

    /// Sends, in ascending order, each milestone that `playTime` has reached and that this run has not sent yet.
    void PlayTimeEvent(float playTime);
    void RequestAdsImpressionEvent();

    /// Moments that the game announces, for which the service has no event.
    void TutorialEvent() {}
    void PlayEvent() {}

private:
    OrderedMap<float, std::string> _playTimeEvents;  ///< The seconds and the token of each milestone still to send.
    std::string _adsImpressionToken;
};

}  // namespace saltpaw
