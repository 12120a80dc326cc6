/*
 * Adds the game hub's notifications to each hub that the base class sets up.
 */
#include "backend/realtime/RealTimeNetworkHandler.h"

#include "backend/realtime/packets/Notifications.h"

namespace saltpaw::Kestrov::Network::RealTime::Integration {

void RealTimeNetworkHandler::PacketNotifySubscription() {
    namespace Packets = saltpaw::Network::RealTime::Packets;
    PacketNotifySubscriptionAction();
    // Registered on the present hub only, so a replacement needs them again.
    AddNotification(std::make_shared<Packets::OnEventState>());
    AddNotification(std::make_shared<Packets::OnNotice>());
}

}  // namespace saltpaw::Kestrov::Network::RealTime::Integration
