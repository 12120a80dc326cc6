#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/rpc/ServiceBinder.h"
#include "tests/backend/support/TestCertificate.h"

namespace grpc {
class Server;
}

namespace saltpaw::test {

/// A gRPC server on a free port of the loopback address.
class TestRpcServer {
public:
    explicit TestRpcServer(const std::vector<rpc::ServerServiceDefinition>& services,
                           const std::optional<TestCertificate>& tls = std::nullopt);

    /// Serves gRPC's generated services instead, which override nothing but the last rpc of each.
    TestRpcServer();

    ~TestRpcServer();

    int Port() const { return _port; }

private:
    void Start(const std::optional<TestCertificate>& tls);

    std::vector<std::unique_ptr<grpc::Service>> _services;
    std::unique_ptr<grpc::Server> _server;
    int _port = 0;
};

}  // namespace saltpaw::test
