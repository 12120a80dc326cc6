/*
 * Runs a gRPC server for the tests, serving either the bindings passed in or two small services
 * built on gRPC's generated code. Both constructors first fill the list of services and then call
 * Start, which registers them and opens a loopback port.
 */
#include "tests/backend/rpc/TestRpcServer.h"

#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>

#include "Integration.GameSystem/integration_game_system_service.grpc.pb.h"
#include "Integration.SeasonRanking/integration_season_ranking_service.grpc.pb.h"

namespace saltpaw::test {
namespace {

class GeneratedSystem final : public GameSystem::GameSystemService::Service {
    grpc::Status GoogleLogin(grpc::ServerContext*, const GameSystem::GoogleLoginReq* request,
                             GameSystem::GoogleLoginRes*) override {
        // Returning the project code as the status text shows that the request was decoded.
        return {grpc::StatusCode::UNAUTHENTICATED, request->projectcode()};
    }
};

class GeneratedRanking final : public SeasonRanking::SeasonRankingService::Service {
    grpc::Status GetBeforeLeagueId(grpc::ServerContext*, const SeasonRanking::GetBeforeLeagueIdRequest* request,
                                   SeasonRanking::GetBeforeLeagueIdResponse* response) override {
        response->set_leagueid(request->leagueid() - 1);
        return grpc::Status::OK;
    }
};

}  // namespace

TestRpcServer::TestRpcServer(const std::vector<rpc::ServerServiceDefinition>& services,
                             const std::optional<TestCertificate>& tls) {
    for (const auto& service : services) _services.push_back(service.Build());
    Start(tls);
}

TestRpcServer::TestRpcServer() {
    _services.push_back(std::make_unique<GeneratedSystem>());
    _services.push_back(std::make_unique<GeneratedRanking>());
    Start(std::nullopt);
}

// With the present moment as deadline, calls still running are cancelled at once instead of being
// waited for.
TestRpcServer::~TestRpcServer() {
    _server->Shutdown(std::chrono::system_clock::now());
}

void TestRpcServer::Start(const std::optional<TestCertificate>& tls) {
    grpc::SslServerCredentialsOptions ssl;
    if (tls) ssl.pem_key_cert_pairs.push_back({tls->key, tls->certificate});
    grpc::ServerBuilder builder;
    // Port 0 lets the system pick a free one, which BuildAndStart stores in _port.
    builder.AddListeningPort("127.0.0.1:0", tls ? grpc::SslServerCredentials(ssl) : grpc::InsecureServerCredentials(),
                             &_port);
    // The builder keeps plain pointers, so _services must outlive the server.
    for (const auto& service : _services) builder.RegisterService(service.get());
    _server = builder.BuildAndStart();
}

}  // namespace saltpaw::test
