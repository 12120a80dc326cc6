/*
 * Runs each backend operation as a coroutine that takes a client over the app's one channel, fills
 * in a request and awaits the call under a fresh deadline. The answer of a login passes through
 * HandOver, which stores the token and gives the realtime handler both token and address before
 * the caller sees the answer. Later operations send the stored token as their authorization
 * header, so the multi-channel lookup and change need a login first.
 */
#include "backend/connector/IntegrationServerConnector.h"

#include <algorithm>

#include "backend/connector/IntegrationChannelProvider.h"
#include "backend/realtime/RealTimeNetworkHandler.h"

namespace saltpaw::Kestrov::Network::Integration {
namespace {

using namespace saltpaw::Integration;
using Connector = IntegrationServerConnector;

constexpr std::chrono::seconds kCallTimeout{10};
constexpr std::string_view kRealTimeServerType = "RE";

struct Login {
    std::string jwtToken;
};

// Returns a reference, so that SettingJwtAndRealTimeUrl writes the same string that the other
// methods read.
std::string& JwtToken() {
    return PerApp<Login>().jwtToken;
}

// A deadline is a point in time and not a span, so it is worked out anew for each call: one made
// at 12:00:00 runs out at 12:00:10, however late the call starts.
rpc::Deadline NewDeadline() {
    return std::chrono::system_clock::now() + kCallTimeout;
}

// The request type cannot be deduced from the arguments, so callers name it. It needs these four
// setters.
template <class Request>
Request DescribeClient(const std::string& projectCode, const std::string& countryCode, const std::string& osTypeCode,
                       const std::string& appVersion) {
    Request request;
    request.set_projectcode(projectCode);
    request.set_countrycode(countryCode);
    request.set_ostypecode(osTypeCode);
    request.set_appversion(appVersion);
    return request;
}

// Builds an answer without asking the server, so that a missing login reaches the caller as a
// result code and not as an exception.
template <class Response>
Response Abnormal() {
    Response response;
    response.set_resultcode(ToWire(ResultCodes::Abnormal));
    return response;
}

template <class Response>
Response HandOver(Response answer) {
    const auto& urls = answer.serverurls();
    // The first server of the type wins: among "XX", "RE", "RE" it is the second entry. Without a
    // match an empty address goes on to the realtime handler.
    const auto realTime = std::ranges::find(urls, kRealTimeServerType, &ServerUrl::servertypecode);
    Connector::SettingJwtAndRealTimeUrl(answer.jwt(), realTime == urls.end() ? "" : realTime->url());
    return answer;
}

}  // namespace

std::shared_ptr<rpc::Channel> Connector::GetChannel(const AddressInfo& addressInfo) {
    return IntegrationChannelProvider::Instance().CreateChannel(addressInfo);
}

// Reads the token at the moment of the call, so a new login changes the header of the next
// operation and not of one already sent.
rpc::Metadata Connector::GetAuthorizationSettingHeader() {
    return {{std::string(HEADER_AUTH_KEY), JwtToken()}};
}

void Connector::SettingJwtAndRealTimeUrl(const std::string& jwt, std::string_view realTimeUrl) {
    JwtToken() = jwt;
    auto& network = RealTime::Integration::RealTimeNetworkHandler::Instance();
    // The lambda has its own copy of the token and does not follow JwtToken(), so each login has
    // to install a new one. It comes before UpdateUri, so the handler has the new token by the
    // time it gets the address.
    network.GetJWTAction = [jwt] { return jwt; };
    network.UpdateUri(realTimeUrl);
}

// The parameters of these coroutines are values because they must outlive a suspension, when the
// caller's temporaries may be gone.
Task<VersionNoticeResponse> Connector::GetVersionNotice(std::string projectCode, std::string countryCode,
                                                        std::string osTypeCode, std::string appVersion,
                                                        AddressInfo addressInfo) {
    Client client = CreateClient(addressInfo);
    const auto request = DescribeClient<VersionNoticeRequest>(projectCode, countryCode, osTypeCode, appVersion);
    // The metadata is empty, since this call needs no login.
    co_return co_await client.VersionNoticeAsync(request, {}, NewDeadline());
}

Task<CheckServerStatusResponse> Connector::CheckServerStatus(std::string projectCode, std::string countryCode,
                                                             std::string osTypeCode, std::string version,
                                                             AddressInfo addressInfo) {
    Client client = CreateClient(addressInfo);
    const auto request = DescribeClient<CheckServerStatusRequest>(projectCode, countryCode, osTypeCode, version);
    co_return co_await client.CheckServerStatusAsync(request, {}, NewDeadline());
}

Task<LookupLoginResponse> Connector::LookupLogin(std::string projectCode, std::string countryCode,
                                                 std::string osTypeCode, std::string appVersion,
                                                 std::string firebaseToken, AddressInfo addressInfo) {
    Client client = CreateClient(addressInfo);
    auto request = DescribeClient<LookupLoginRequest>(projectCode, countryCode, osTypeCode, appVersion);
    request.set_firebasetoken(firebaseToken);
    // If the call throws, HandOver is skipped, and the earlier token and realtime address stay as
    // they were.
    co_return HandOver(co_await client.LookupLoginAsync(request, {}, NewDeadline()));
}

Task<MultiChannelLookUpLoginResponse> Connector::MultiChannelLookUpLogin(std::string projectCode,
                                                                         std::string countryCode,
                                                                         std::string osTypeCode, std::string appVersion,
                                                                         std::string firebaseToken,
                                                                         AddressInfo addressInfo) {
    Client client = CreateClient(addressInfo);
    auto request = DescribeClient<MultiChannelLookUpLoginRequest>(projectCode, countryCode, osTypeCode, appVersion);
    request.set_firebasetoken(firebaseToken);
    co_return HandOver(co_await client.MultiChannelLookUpLoginAsync(request, {}, NewDeadline()));
}

Task<MultiChannelLookUpResponse> Connector::MultiChannelLookUp(std::string projectCode, AddressInfo addressInfo) {
    Client client = CreateClient(addressInfo);
    // The client is made before this check, so even a refused operation creates the channel and,
    // if it is the first, settles the backend's address.
    if (JwtToken().empty()) co_return Abnormal<MultiChannelLookUpResponse>();
    MultiChannelLookUpRequest request;
    request.set_projectcode(projectCode);
    co_return co_await client.MultiChannelLookUpAsync(request, GetAuthorizationSettingHeader(), NewDeadline());
}

Task<MultiChannelChangeResponse> Connector::MultiChannelChange(std::string projectCode, int channelNumber,
                                                               int characterId, AddressInfo addressInfo) {
    Client client = CreateClient(addressInfo);
    if (JwtToken().empty()) co_return Abnormal<MultiChannelChangeResponse>();
    MultiChannelChangeRequest request;
    request.set_projectcode(projectCode);
    request.set_channelnumber(channelNumber);
    request.set_characterid(characterId);
    co_return co_await client.MultiChannelChangeAsync(request, GetAuthorizationSettingHeader(), NewDeadline());
}

Task<StaticNoticeListResponse> Connector::StaticNoticeListAsync(StaticNoticeListRequest request,
                                                                AddressInfo addressInfo) {
    Client client = CreateClient(addressInfo);
    // Unlike the multi-channel operations, this one does not check the token: before a login the
    // header goes out with an empty value.
    co_return co_await client.StaticNoticeListAsync(request, GetAuthorizationSettingHeader(), NewDeadline());
}

}  // namespace saltpaw::Kestrov::Network::Integration
