/*
 * Sends Airbridge an event whenever AdsManager raises ImpressionAction; Initialize must be called
 * first to start listening.
 */
#include "framework/services/analytics/AirBridgeManager.h"

#include "engine/device/Device.h"
#include "framework/services/ads/AdsManager.h"

namespace saltpaw {

void AirBridgeManager::Initialize() {
    AdsManager::Instance().ImpressionAction += {this, &AirBridgeManager::RequestAdsImpressionEvent};
}

void AirBridgeManager::RequestAdsImpressionEvent() {
    Device::Analytics().Send(AttributionService::Airbridge, "airbridge.adImpression");
}

}  // namespace saltpaw
