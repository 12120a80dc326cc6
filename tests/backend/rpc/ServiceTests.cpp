/*
 * The tests run the game's rpc clients and service bindings against a real gRPC server on the
 * loopback address. Services tests go through a table of rpcs and check paths, the schema lookup
 * and default answers, using unknown protobuf fields to carry text through message types of any
 * shape. Calls tests use a fixture that is itself the ranking service, and follow metadata,
 * cancellation, lifetime and TLS through single calls. Failures arrive as RpcException and are
 * turned into a Status, so success and failure are compared in the same way.
 */
#include <gtest/gtest.h>

#include "backend/rpc/Channel.h"
#include "backend/rpc/GameSystemService.h"
#include "backend/rpc/SeasonRankingService.h"
#include "tests/backend/rpc/TestRpcServer.h"
#include "tests/backend/support/Journal.h"

namespace saltpaw::test {
namespace {

using namespace Integration;
using namespace rpc;
using namespace std::chrono_literals;
using Kestrov::Network::Integration::ChannelCredentials;
using SystemClient = GameSystemService::GameSystemServiceClient;
using RankingClient = SeasonRankingService::SeasonRankingServiceClient;

std::shared_ptr<Channel> ChannelTo(const TestRpcServer& server) {
    return std::make_shared<Channel>("127.0.0.1", server.Port(), *ChannelCredentials::Insecure());
}

// A call that returns normally yields a default Status, whose code is Ok. Exceptions other than
// RpcException pass through and fail the test.
Status StatusOf(const std::function<void()>& call) {
    try {
        call();
        return {};
    } catch (const RpcException& failure) {
        return failure.status;
    }
}

/// Every message can carry an unknown field, so that is where these tests put their text.
void Mark(Message& message, const std::string& text) {
    // The number 99 must stay unused in the schema, or the text would be parsed as a known field
    // and MarkOf would not find it.
    message.GetReflection()->MutableUnknownFields(&message)->AddLengthDelimited(99, text);
}

// The message must hold at least one unknown field, since the first is read without a check.
std::string MarkOf(const Message& message) {
    return message.GetReflection()->GetUnknownFields(message).field(0).length_delimited();
}

/// Binds each method to a handler that answers with the request's mark and the method's path.
struct EchoBinder final : ServiceBinder {
    void AddMethod(const Method& method, UnaryHandler handler) override {
        // The services are bound with a null implementation, so the binder receives empty handlers
        // and supplies its own.
        EXPECT_FALSE(handler);
        paths.push_back(FullName(method));
        // The handler refers to the method's descriptor without copying it, so the descriptor must
        // outlive the server.
        definition.AddMethod(method, [&method](const Message& request, ServerCallContext&) {
            // Creating the response from the method's output type lets this one handler serve
            // every rpc.
            const auto response = NewMessage(*method.output_type());
            Mark(*response, MarkOf(request) + FullName(method));
            return Pending<std::shared_ptr<const Message>>::Ready(response);
        });
    }

    ServerServiceDefinition definition;
    Lines paths;
};

// The expected member pointer type selects the overload that takes CallOptions, and the request
// and response types are deduced from it. The returned function refers to the client, which must
// outlive it.
template <class Client, class Request, class Response>
std::function<std::string()> Echo(Client& client, Response (Client::*call)(const Request&, const CallOptions&)) {
    return [&client, call] {
        Request request;
        Mark(request, "via ");
        return MarkOf((client.*call)(request, {}));
    };
}

// The order matters: it is compared with the order in which the two services bind their methods. A
// new rpc needs a row here at the matching place.
auto EveryRpc(SystemClient& system, RankingClient& ranking) {
    return std::vector<std::pair<std::string, std::function<std::string()>>>{
        {"/GameSystem.GameSystemService/Lookup", Echo(system, &SystemClient::Lookup)},
        {"/GameSystem.GameSystemService/VersionNotice", Echo(system, &SystemClient::VersionNotice)},
        {"/GameSystem.GameSystemService/CheckServerStatus", Echo(system, &SystemClient::CheckServerStatus)},
        {"/GameSystem.GameSystemService/LookupLogin", Echo(system, &SystemClient::LookupLogin)},
        {"/GameSystem.GameSystemService/MultiChannelLookUpLogin", Echo(system, &SystemClient::MultiChannelLookUpLogin)},
        {"/GameSystem.GameSystemService/MultiChannelLookUp", Echo(system, &SystemClient::MultiChannelLookUp)},
        {"/GameSystem.GameSystemService/MultiChannelChange", Echo(system, &SystemClient::MultiChannelChange)},
        {"/GameSystem.GameSystemService/GetChannelList", Echo(system, &SystemClient::GetChannelList)},
        {"/GameSystem.GameSystemService/StaticNoticeList", Echo(system, &SystemClient::StaticNoticeList)},
        {"/GameSystem.GameSystemService/SetUserJsonData", Echo(system, &SystemClient::SetUserJsonData)},
        {"/GameSystem.GameSystemService/GetUserJsonData", Echo(system, &SystemClient::GetUserJsonData)},
        {"/GameSystem.GameSystemService/AppleLogin", Echo(system, &SystemClient::AppleLogin)},
        {"/GameSystem.GameSystemService/GoogleLogin", Echo(system, &SystemClient::GoogleLogin)},
        {"/SeasonRanking.SeasonRankingService/EnterLeague", Echo(ranking, &RankingClient::EnterLeague)},
        {"/SeasonRanking.SeasonRankingService/GetLeagueMembers", Echo(ranking, &RankingClient::GetLeagueMembers)},
        {"/SeasonRanking.SeasonRankingService/UpdatePoint", Echo(ranking, &RankingClient::UpdatePoint)},
        {"/SeasonRanking.SeasonRankingService/CheckLeagueIsRunning",
         Echo(ranking, &RankingClient::CheckLeagueIsRunning)},
        {"/SeasonRanking.SeasonRankingService/CheckSeasonIsRunning",
         Echo(ranking, &RankingClient::CheckSeasonIsRunning)},
        {"/SeasonRanking.SeasonRankingService/GetLeagueResult", Echo(ranking, &RankingClient::GetLeagueResult)},
        {"/SeasonRanking.SeasonRankingService/CreateUniqueNickname",
         Echo(ranking, &RankingClient::CreateUniqueNickname)},
        {"/SeasonRanking.SeasonRankingService/GetBeforeLeagueId", Echo(ranking, &RankingClient::GetBeforeLeagueId)},
    };
}

TEST(Services, EveryRpcTravelsUnderItsOwnPath) {
    EchoBinder binder;
    GameSystemService::BindService(binder, nullptr);
    SeasonRankingService::BindService(binder, nullptr);
    const TestRpcServer server({binder.definition});
    SystemClient system(ChannelTo(server));
    RankingClient ranking(ChannelTo(server));

    Lines paths;
    for (const auto& [path, call] : EveryRpc(system, ranking)) {
        // The request carries "via " and the handler appends the path it was bound under. A Lookup
        // thus returns "via /GameSystem.GameSystemService/Lookup", and a client calling the wrong
        // path would show.
        EXPECT_EQ(call(), "via " + path);
        paths.push_back(path);
    }
    EXPECT_EQ(binder.paths, paths);
    // The count comes from the schema, so an rpc missing from both the bindings and the table is
    // still noticed.
    EXPECT_EQ(std::ssize(paths),
              GameSystemService::Descriptor().method_count() + SeasonRankingService::Descriptor().method_count());
}

TEST(Services, AListOfRpcsMustAgreeWithTheSchema) {
    const auto& ranking = SeasonRankingService::Descriptor();
    EXPECT_EQ(FullName(FindMethod(ranking, "GetLeagueResult", *LeagueResultRequest::descriptor(),
                                  *LeagueResultResponse::descriptor())),
              "/SeasonRanking.SeasonRankingService/GetLeagueResult");
    // The lookup must match the name, the request type and the response type. These three calls
    // get one of them wrong each, in that order.
    EXPECT_THROW(
        FindMethod(ranking, "LeagueResult", *LeagueResultRequest::descriptor(), *LeagueResultResponse::descriptor()),
        std::logic_error);
    EXPECT_THROW(FindMethod(ranking, "GetLeagueResult", *GetLeagueMembersRequest::descriptor(),
                            *LeagueResultResponse::descriptor()),
                 std::logic_error);
    EXPECT_THROW(FindMethod(ranking, "GetLeagueResult", *LeagueResultRequest::descriptor(),
                            *GetLeagueMembersResponse::descriptor()),
                 std::logic_error);
}

TEST(Services, HandlersThatAreNotOverriddenAnswerUnimplemented) {
    struct : GameSystemService::GameSystemServiceBase {
    } bareSystem;
    struct : SeasonRankingService::SeasonRankingServiceBase {
    } bareRanking;
    const TestRpcServer server(
        {GameSystemService::BindService(bareSystem), SeasonRankingService::BindService(bareRanking)});
    SystemClient system(ChannelTo(server));
    RankingClient ranking(ChannelTo(server));
    for (const auto& [path, call] : EveryRpc(system, ranking)) {
        const Status status = StatusOf(call);
        // Comparing with the number 12, gRPC's code for an unimplemented method, also checks the
        // enumerator's value and not just its name.
        EXPECT_EQ(static_cast<int>(status.code), 12) << path;
        EXPECT_EQ(status.detail, "");
    }
}

TEST(Services, ClientsTalkToServersGeneratedByGrpc) {
    const TestRpcServer server;
    GetBeforeLeagueIdRequest league;
    league.set_leagueid(8);
    // The generated service answers with the requested id minus one, so 8 gives 7. That shows the
    // field surviving the trip in both directions.
    EXPECT_EQ(RankingClient(ChannelTo(server)).GetBeforeLeagueId(league).leagueid(), 7);

    GoogleLoginReq login;
    login.set_projectcode("saltpaw");
    const Status status = StatusOf([&] { SystemClient(ChannelTo(server)).GoogleLogin(login); });
    EXPECT_EQ(status.code, StatusCode::Unauthenticated);
    EXPECT_EQ(status.detail, "saltpaw");
}

TEST(Services, ADerivedClientSeesCallsMadeThroughTheShortForm) {
    // The override would hide the base's shorter overloads, so the using declaration brings them
    // back. The short form must end in this virtual overload for a derived client to see the call.
    struct Spy : SystemClient {
        using SystemClient::LookupAsync;
        AsyncUnaryCall<LookupResponse> LookupAsync(const LookupRequest& request, const CallOptions& options) override {
            seen = options;
            return SystemClient::LookupAsync(request, options);
        }
        std::optional<CallOptions> seen;
    } spy;
    // This client was given no channel, and its call ends as Unimplemented instead of throwing.
    EXPECT_EQ(spy.LookupAsync({}).GetStatus().code, StatusCode::Unimplemented);
    ASSERT_TRUE(spy.seen);
    EXPECT_TRUE(spy.seen->headers.empty() && !spy.seen->deadline && !spy.seen->cancellationToken.stop_possible());
}

class Calls : public testing::Test, public SeasonRankingService::SeasonRankingServiceBase {
protected:
    Pending<LeagueResultResponse> GetLeagueResult(const LeagueResultRequest& request,
                                                  ServerCallContext& context) override {
        // Only the lower-case name is echoed. The client sends "Colour", so the header comes back
        // only if names are put into lower case on the way.
        for (const auto& header : context.requestHeaders) {
            if (header.first == "colour") context.responseHeaders.push_back(header);
        }
        context.responseTrailers = {{"Mood", "calm"}};
        LeagueResultResponse response;
        response.set_tier(request.leagueid());
        return Pending<LeagueResultResponse>::Ready(response);
    }

    /// Never answers in time.
    Pending<EnterLeagueResponse> EnterLeague(const EnterLeagueRequest&, ServerCallContext& context) override {
        // Polls until the call is cancelled, for at most 20 seconds, so the handler ends soon
        // after its caller has given up.
        Eventually(context.isCancelled);
        return Pending<EnterLeagueResponse>::Ready();
    }

    static StatusCode CodeOf(const AsyncUnaryCall<EnterLeagueResponse>& call) {
        return StatusOf([&] { call.ResponseAsync().Get(); }).code;
    }

    // The fixture's service base is complete by the time members are built, so it can be bound
    // here. The channel needs the server's port, so the server comes first and is also destroyed
    // last.
    TestRpcServer server{{SeasonRankingService::BindService(*this)}};
    std::shared_ptr<Channel> channel = ChannelTo(server);
    RankingClient client{channel};
};

TEST_F(Calls, CarryMetadataBothWays) {
    LeagueResultRequest request;
    request.set_leagueid(3);
    // WithHost changes the host named in the call but not the connection, so the made-up name
    // still reaches the test server.
    const auto call = client.WithHost("ranking.invalid").GetLeagueResultAsync(request, Metadata{{"Colour", "teal"}});
    EXPECT_EQ(call.ResponseAsync().Get().tier(), 3);
    EXPECT_EQ(call.ResponseHeadersAsync().Get(), (Metadata{{"colour", "teal"}}));
    EXPECT_EQ(call.GetTrailers(), (Metadata{{"mood", "calm"}}));
    // A line break inside a header value makes the call fail with Internal.
    EXPECT_EQ(CodeOf(client.EnterLeagueAsync({}, Metadata{{"colour", "teal\r\nx: y"}})), StatusCode::Internal);
}

TEST_F(Calls, EndByDeadlineTokenDisposalOrShutdown) {
    // The handler would wait up to 20 seconds, so 20 milliseconds are certain to run out first.
    EXPECT_EQ(CodeOf(client.EnterLeagueAsync({}, {}, std::chrono::system_clock::now() + 20ms)),
              StatusCode::DeadlineExceeded);

    std::stop_source source;
    const auto stopped = client.EnterLeagueAsync({}, {}, {}, source.get_token());
    // The status may be asked for only once the call has ended; before that it throws.
    EXPECT_THROW(stopped.GetStatus(), std::logic_error);
    source.request_stop();
    EXPECT_EQ(CodeOf(stopped), StatusCode::Cancelled);
    // The token was already stopped when the call was made, which must end it just like a stop
    // during the call.
    EXPECT_EQ(CodeOf(client.EnterLeagueAsync({}, {}, {}, source.get_token())), StatusCode::Cancelled);

    const auto disposed = client.EnterLeagueAsync({});
    disposed.Dispose();
    EXPECT_EQ(CodeOf(disposed), StatusCode::Cancelled);

    const auto running = client.EnterLeagueAsync({});
    // Shutdown cancels the call in progress, whereas one started afterwards is refused with
    // another code, Unavailable.
    channel->Shutdown();
    EXPECT_EQ(CodeOf(running), StatusCode::Cancelled);
    EXPECT_EQ(CodeOf(client.EnterLeagueAsync({})), StatusCode::Unavailable);
}

TEST_F(Calls, OutliveTheClientThatMadeThem) {
    // The client and the test's last pointer to the channel are gone at the end of this statement,
    // so the call must keep alive what it needs.
    const auto call = RankingClient(ChannelTo(server)).GetLeagueResultAsync({});
    EXPECT_EQ(StatusOf([&] { call.ResponseAsync().Get(); }).code, StatusCode::Ok);
}

TEST_F(Calls, TlsChecksTheCertificateAndTheHostName) {
    // The first and third certificates name the same address but are separate, so trusting one
    // must not make the other acceptable.
    const TestCertificate right("IP:127.0.0.1"), misnamed("DNS:other.invalid"), stranger("IP:127.0.0.1");
    // A connection needs both a trusted certificate and a matching name. The last case trusts
    // exactly what is served and still fails, because the certificate names another host.
    const std::tuple<const TestCertificate&, ChannelCredentials::Ptr, StatusCode> cases[] = {
        {right, ChannelCredentials::Ssl(right.certificate), StatusCode::Ok},
        {right, ChannelCredentials::Ssl(stranger.certificate), StatusCode::Unavailable},
        {right, ChannelCredentials::SecureSsl(), StatusCode::Unavailable},
        {misnamed, ChannelCredentials::Ssl(misnamed.certificate), StatusCode::Unavailable},
    };
    for (const auto& [served, credentials, expected] : cases) {
        const TestRpcServer secure({SeasonRankingService::BindService(*this)}, served);
        RankingClient overTls(std::make_shared<Channel>("127.0.0.1", secure.Port(), *credentials));
        EXPECT_EQ(StatusOf([&] { overTls.GetLeagueResult({}); }).code, expected);
    }
}

}  // namespace
}  // namespace saltpaw::test
