#pragma once

#include "backend/messages/Messages.h"
#include "backend/messages/Reflection.h"
#include "backend/rpc/ServiceStubs.h"

#define SALTPAW_GAME_SYSTEM_RPCS(RPC)                                                             \
    RPC(Lookup, LookupRequest, LookupResponse)                                                    \
    RPC(VersionNotice, VersionNoticeRequest, VersionNoticeResponse)                               \
    RPC(CheckServerStatus, CheckServerStatusRequest, CheckServerStatusResponse)                   \
    RPC(LookupLogin, LookupLoginRequest, LookupLoginResponse)                                     \
    RPC(MultiChannelLookUpLogin, MultiChannelLookUpLoginRequest, MultiChannelLookUpLoginResponse) \
    RPC(MultiChannelLookUp, MultiChannelLookUpRequest, MultiChannelLookUpResponse)                \
    RPC(MultiChannelChange, MultiChannelChangeRequest, MultiChannelChangeResponse)                \
    RPC(GetChannelList, GetChannelListRequest, GetChannelListResponse)                            \
    RPC(StaticNoticeList, StaticNoticeListRequest, StaticNoticeListResponse)                      \
    RPC(SetUserJsonData, SetUserJsonDataReq, SetUserJsonDataRes)                                  \
    RPC(GetUserJsonData, GetUserJsonDataReq, GetUserJsonDataRes)                                  \
    RPC(AppleLogin, AppleLoginReq, AppleLoginRes)                                                 \
    RPC(GoogleLogin, GoogleLoginReq, GoogleLoginRes)

namespace saltpaw::Integration {

/// Lookup and login, server status, channels, notices and user data. ServiceStubs.h shows what each rpc becomes.
struct GameSystemService {
    static constexpr std::string_view ServiceName = "GameSystem.GameSystemService";

    static const google::protobuf::ServiceDescriptor& Descriptor() {
        return *IntegrationGameSystemServiceReflection::Descriptor().service(0);
    }

    SALTPAW_GAME_SYSTEM_RPCS(SALTPAW_RPC_METHOD)

    class GameSystemServiceClient : public rpc::ClientBase<GameSystemServiceClient> {
    public:
        explicit GameSystemServiceClient(std::shared_ptr<rpc::CallInvoker> invoker)
            : ClientBase({std::move(invoker)}) {}

        SALTPAW_GAME_SYSTEM_RPCS(SALTPAW_RPC_CALLS)

    protected:
        GameSystemServiceClient() = default;
        explicit GameSystemServiceClient(rpc::ClientConfiguration configuration)
            : ClientBase(std::move(configuration)) {}

        GameSystemServiceClient NewInstance(rpc::ClientConfiguration configuration) const override {
            return GameSystemServiceClient(std::move(configuration));
        }
    };

    /// A server overrides the handlers that it serves; the others answer UNIMPLEMENTED.
    class GameSystemServiceBase {
    public:
        virtual ~GameSystemServiceBase() = default;

        SALTPAW_GAME_SYSTEM_RPCS(SALTPAW_RPC_HANDLER)

    protected:
        GameSystemServiceBase() = default;
    };

    /// Without an implementation, every method is bound without a handler.
    static void BindService(rpc::ServiceBinder& serviceBinder, GameSystemServiceBase* serviceImpl) {
        SALTPAW_GAME_SYSTEM_RPCS(SALTPAW_RPC_BINDING)
    }

    /// The implementation must outlive the server that runs the definition.
    static rpc::ServerServiceDefinition BindService(GameSystemServiceBase& serviceImpl) {
        rpc::ServerServiceDefinition definition;
        BindService(definition, &serviceImpl);
        return definition;
    }
};

}  // namespace saltpaw::Integration

#undef SALTPAW_GAME_SYSTEM_RPCS
