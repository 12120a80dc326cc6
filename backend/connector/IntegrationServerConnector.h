#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/AddressInfo.h"
#include "backend/rpc/Channel.h"
#include "backend/rpc/GameSystemService.h"
#include "engine/tasks/Task.h"

namespace saltpaw::Kestrov::Network::Integration {

/// The front door to the backend's system service, for the main thread, on which its tasks also resume.
///
/// The first address used decides the backend for the app's whole run. Every call has ten seconds and is not retried;
/// a failed one fails its task with an rpc::RpcException. No operation looks at an answer's result code.
class IntegrationServerConnector {
public:
    using Client = saltpaw::Integration::GameSystemService::GameSystemServiceClient;

    static constexpr std::string_view HEADER_AUTH_KEY = "Authorization";

    IntegrationServerConnector() = delete;

    static std::shared_ptr<rpc::Channel> GetChannel(const AddressInfo& addressInfo);
    static Client CreateClient(const AddressInfo& addressInfo) { return CreateClient(GetChannel(addressInfo)); }
    static Client CreateClient(std::shared_ptr<rpc::Channel> channel) { return Client(std::move(channel)); }

    /// The bare login token, which is empty before any login.
    static rpc::Metadata GetAuthorizationSettingHeader();

    /// Stores the token and gives it to the hub, then gives the hub its address, which may throw a hub::AddressError.
    static void SettingJwtAndRealTimeUrl(const std::string& jwt, std::string_view realTimeUrl);

    static Task<GameSystem::VersionNoticeResponse> GetVersionNotice(std::string projectCode, std::string countryCode,
                                                                    std::string osTypeCode, std::string appVersion,
                                                                    AddressInfo addressInfo);
    static Task<GameSystem::CheckServerStatusResponse> CheckServerStatus(std::string projectCode,
                                                                         std::string countryCode,
                                                                         std::string osTypeCode, std::string version,
                                                                         AddressInfo addressInfo);

    // Both logins end in SettingJwtAndRealTimeUrl, so an answer that names no realtime server fails them.
    static Task<GameSystem::LookupLoginResponse> LookupLogin(std::string projectCode, std::string countryCode,
                                                             std::string osTypeCode, std::string appVersion,
                                                             std::string firebaseToken, AddressInfo addressInfo);
    static Task<GameSystem::MultiChannelLookUpLoginResponse> MultiChannelLookUpLogin(
        std::string projectCode, std::string countryCode, std::string osTypeCode, std::string appVersion,
        std::string firebaseToken, AddressInfo addressInfo);

    // Without a token these two make no call, and answer Abnormal.
    static Task<GameSystem::MultiChannelLookUpResponse> MultiChannelLookUp(std::string projectCode,
                                                                           AddressInfo addressInfo);
    static Task<GameSystem::MultiChannelChangeResponse> MultiChannelChange(std::string projectCode, int channelNumber,
                                                                           int characterId, AddressInfo addressInfo);

    static Task<GameSystem::StaticNoticeListResponse> StaticNoticeListAsync(GameSystem::StaticNoticeListRequest request,
                                                                            AddressInfo addressInfo);
};

}  // namespace saltpaw::Kestrov::Network::Integration
