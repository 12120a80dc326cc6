#pragma once

#include "framework/core/Singleton.h"

namespace saltpaw {

/// Tells the Airbridge service of ad impressions.
class AirBridgeManager final : public KestrovFramework::Common::Singleton<AirBridgeManager> {
public:
    /// Listens for ad impressions, once however often it is called.
    void Initialize();
    void RequestAdsImpressionEvent();
};

}  // namespace saltpaw
