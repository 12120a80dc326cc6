#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/AddressInfo.h"
#include "backend/rpc/Call.h"

namespace saltpaw::rpc {

/// A gRPC channel over HTTP/2, usable from any thread. With secure credentials it checks the server's certificate and
/// host name. Calls finish on the channel's own thread, so a continuation must not wait for another call.
class Channel final : public CallInvoker {
public:
    Channel(const std::string& host, int port, const Kestrov::Network::Integration::ChannelCredentials& credentials);

    /// Cancels the calls under way and waits for them to end.
    ~Channel() override;

    RawCall UnaryCall(const Method& method, const std::string& host, const CallOptions& options,
                      const Message& request) override;

    /// Cancels the calls under way without waiting for them. Every later call fails as unavailable.
    void Shutdown();

private:
    struct Transport;

    std::shared_ptr<Transport> _transport;
    std::thread _completions;
};

}  // namespace saltpaw::rpc
