/*
 * Declares one gRPC service from a single list of rpcs, which is expanded once each into method
 * descriptors, client calls, server handlers and bindings. A client call passes the descriptor of
 * its method to Call along with the request. On the server, BindService pairs the same descriptor
 * with the virtual handler of the same name. An rpc added to the list therefore appears on both
 * sides at once.
 */
#pragma once

#include "backend/messages/Messages.h"
#include "backend/messages/Reflection.h"
#include "backend/rpc/ServiceStubs.h"

// The names reach FindMethod as strings, so a rename here has to agree with the service's
// descriptor.
#define SALTPAW_SEASON_RANKING_RPCS(RPC)                                                 \
    RPC(EnterLeague, EnterLeagueRequest, EnterLeagueResponse)                            \
    RPC(GetLeagueMembers, GetLeagueMembersRequest, GetLeagueMembersResponse)             \
    RPC(UpdatePoint, UpdatePointRequest, UpdatePointResponse)                            \
    RPC(CheckLeagueIsRunning, CheckLeagueIsRunningRequest, CheckLeagueIsRunningResponse) \
    RPC(CheckSeasonIsRunning, CheckSeasonIsRunningRequest, CheckSeasonIsRunningResponse) \
    RPC(GetLeagueResult, LeagueResultRequest, LeagueResultResponse)                      \
    RPC(CreateUniqueNickname, CreateUniqueNicknameRequest, CreateUniqueNicknameResponse) \
    RPC(GetBeforeLeagueId, GetBeforeLeagueIdRequest, GetBeforeLeagueIdResponse)

namespace saltpaw::Integration {

/// Leagues, points, results and nicknames of a ranking season. ServiceStubs.h shows what each rpc becomes.
struct SeasonRankingService {
    static constexpr std::string_view ServiceName = "SeasonRanking.SeasonRankingService";

    // Takes the first service of the reflected file, so this depends on its position there and not
    // on ServiceName.
    static const google::protobuf::ServiceDescriptor& Descriptor() {
        return *IntegrationSeasonRankingServiceReflection::Descriptor().service(0);
    }

    // These are static, so the nested client can call them without an object of the outer struct.
    SALTPAW_SEASON_RANKING_RPCS(SALTPAW_RPC_METHOD)

    class SeasonRankingServiceClient : public rpc::ClientBase<SeasonRankingServiceClient> {
    public:
        explicit SeasonRankingServiceClient(std::shared_ptr<rpc::CallInvoker> invoker)
            : ClientBase({std::move(invoker)}) {}

        SALTPAW_SEASON_RANKING_RPCS(SALTPAW_RPC_CALLS)

    protected:
        SeasonRankingServiceClient() = default;
        explicit SeasonRankingServiceClient(rpc::ClientConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        SeasonRankingServiceClient NewInstance(rpc::ClientConfiguration configuration) const override {
            return SeasonRankingServiceClient(std::move(configuration));
        }
    };

    /// A server overrides the handlers that it serves; the others answer UNIMPLEMENTED.
    class SeasonRankingServiceBase {
    public:
        virtual ~SeasonRankingServiceBase() = default;

        SALTPAW_SEASON_RANKING_RPCS(SALTPAW_RPC_HANDLER)

    protected:
        SeasonRankingServiceBase() = default;
    };

    /// Without an implementation, every method is bound without a handler.
    static void BindService(rpc::ServiceBinder& serviceBinder, SeasonRankingServiceBase* serviceImpl) {
        // The expansion uses `serviceBinder` and `serviceImpl` by name, so the parameters must
        // keep these names.
        SALTPAW_SEASON_RANKING_RPCS(SALTPAW_RPC_BINDING)
    }

    /// The implementation must outlive the server that runs the definition.
    static rpc::ServerServiceDefinition BindService(SeasonRankingServiceBase& serviceImpl) {
        rpc::ServerServiceDefinition definition;
        // The pointer selects the overload above, which fills the definition through AddMethod.
        BindService(definition, &serviceImpl);
        return definition;
    }
};

}  // namespace saltpaw::Integration

#undef SALTPAW_SEASON_RANKING_RPCS
