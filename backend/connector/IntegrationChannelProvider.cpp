/*
 * Creates the backend channel on first demand, hands the same one to later callers, and stops it
 * on request while still holding on to it.
 */
#include "backend/connector/IntegrationChannelProvider.h"

#include "backend/rpc/Channel.h"
#include "backend/support/MainThreadDispatcher.h"
#include "engine/app/Log.h"

namespace saltpaw::Kestrov::Network::Integration {

void IntegrationChannelProvider::Init() {
    Object().AddComponent<MainThreadDispatcher>();
}

const std::shared_ptr<rpc::Channel>& IntegrationChannelProvider::CreateChannel(const AddressInfo& addressInfo) {
    if (_channel) return _channel;
    // Missing credentials mean TLS with the system's authorities, so an address that gives only
    // host and port does not end up in plain text.
    const auto& credentials = addressInfo.Credentials ? addressInfo.Credentials : ChannelCredentials::SecureSsl();
    Log::Info("server address {}://{}:{}", credentials->secure ? "https" : "http", addressInfo.Host, addressInfo.Port);
    _channel = std::make_shared<rpc::Channel>(addressInfo.Host, addressInfo.Port, *credentials);
    return _channel;
}

void IntegrationChannelProvider::Shutdown() {
    if (_channel) _channel->Shutdown();
}

}  // namespace saltpaw::Kestrov::Network::Integration
