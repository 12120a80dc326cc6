#pragma once

#include "backend/realtime/RealTimeNetworkBase.h"
#include "backend/support/Singleton.h"

namespace saltpaw {

/// The base of a hub connection that exists once in an app.
template <class T>
class SingletonNetwork : public Kestrov::Network::RealTime::Integration::RealTimeNetworkBase,
                         public Network::Singleton<T> {};

namespace Kestrov::Network::RealTime::Integration {

/// The connection to the game hub. A login gives it its token and its address; the game then calls Connect.
class RealTimeNetworkHandler final : public SingletonNetwork<RealTimeNetworkHandler> {
private:
    std::string _hubPath() const override { return "hubs/game"; }
    void PacketNotifySubscription() override;
};

}  // namespace Kestrov::Network::RealTime::Integration
}  // namespace saltpaw
