#pragma once

#include <memory>

#include "backend/AddressInfo.h"
#include "backend/connector/SingletonObj.h"

namespace saltpaw::rpc {
class Channel;
}

namespace saltpaw::Kestrov::Network::Integration {

/// Holds the app's one channel to the backend, and brings the main-thread dispatcher into the scene.
class IntegrationChannelProvider final : public SingletonObj<IntegrationChannelProvider> {
public:
    /// Null until the first CreateChannel, and never replaced.
    const std::shared_ptr<rpc::Channel>& Channel() const { return _channel; }

    /// Only the first call looks at its address. The channel is secure unless the credentials say otherwise.
    const std::shared_ptr<rpc::Channel>& CreateChannel(const AddressInfo& addressInfo);

    /// Stops the channel without waiting. It stays in place, so every later operation fails.
    void Shutdown();

private:
    void Init() override;

    std::shared_ptr<rpc::Channel> _channel;
};

}  // namespace saltpaw::Kestrov::Network::Integration
