/*
 * Runs the connector against a local RPC server and checks what it sends, which token it attaches
 * and how a login leads on to the hub. The fixture is its own service binder, so calls end in one
 * handler that journals the request and answers logins from a stored message. Tests change that
 * answer with SetLogin, run calls through Finish and compare the journal. The token and address of
 * one call still apply to the next, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "backend/connector/IntegrationChannelProvider.h"
#include "backend/connector/IntegrationClientConfiguration.h"
#include "backend/connector/IntegrationServerConnector.h"
#include "backend/realtime/RealTimeNetworkHandler.h"
#include "backend/realtime/updaters/EventHandler.h"
#include "backend/realtime/updaters/NoticeHandler.h"
#include "backend/support/MainThreadDispatcher.h"
#include "tests/backend/rpc/TestRpcServer.h"
#include "tests/backend/support/Journal.h"
#include "tests/backend/support/TestHubServer.h"
#include "tests/backend/support/Wire.h"
#include "tests/support/TestApp.h"

namespace saltpaw::test {
namespace {

using namespace saltpaw::Integration;
using namespace Kestrov::Network::Integration;
using namespace std::chrono_literals;
using Connector = IntegrationServerConnector;
namespace Realtime = Kestrov::Network::RealTime::Integration;

/// A system service that writes down each call with its token, and answers logins as it is told to.
class ConnectorTest : public testing::Test, public rpc::ServiceBinder {
protected:
    ConnectorTest() {
        // The entry taken must be the first whose type is exactly RE. The lower-case one before it
        // and the second RE after it both lose, which leaves hub.invalid.
        SetLogin("secret-token", {{"re", "wrong.invalid"}, {"RE", "hub.invalid"}, {"RE", "late.invalid"}});
    }

    ~ConnectorTest() override {
        // Checked after each test of the fixture: the token of the default login must not have
        // reached the log.
        for (const auto& line : log.Entries()) EXPECT_EQ(line.find("secret-token"), line.npos);
    }

    // The handler passed in is ignored, which is why Bind can pass a null implementation. `method`
    // is captured by reference and must outlive the server.
    void AddMethod(const rpc::Method& method, rpc::UnaryHandler) override {
        service.AddMethod(method, [this, &method](const Message& request, rpc::ServerCallContext& context) {
            // A call without a deadline counts from the epoch, so `left` is far below zero and the
            // check fails.
            const auto left =
                context.deadline.value_or(std::chrono::system_clock::time_point{}) - std::chrono::system_clock::now();
            EXPECT_TRUE(left > 0s && left < 11s) << "every call has a deadline of ten seconds";
            std::string entry = method.name() + " " + ToString(request);
            // An empty token still shows, as <>, whereas a call without the header adds nothing.
            for (const auto& [key, value] : context.requestHeaders)
                entry += key == "authorization" ? " <" + value + ">" : "";
            served.Add(entry);

            const auto response = rpc::NewMessage(*method.output_type());
            // Covers LookupLogin and MultiChannelLookUpLogin. Other methods answer with an empty
            // message.
            if (method.name().ends_with("Login")) MergeFrom(*response, login.Get());
            return Pending<std::shared_ptr<const Message>>::Ready(response);
        });
    }

    void SetLogin(const std::string& jwt, const std::vector<std::pair<std::string, std::string>>& urls) {
        LookupLoginResponse answer;
        answer.set_resultcode(ToWire(ResultCodes::UnAuthenticated));
        answer.set_jwt(jwt);
        for (const auto& [type, url] : urls) {
            ServerUrl& entry = *answer.add_serverurls();
            entry.set_servertypecode(type);
            entry.set_url(url);
        }
        login = answer.SerializeAsString();
    }

    const rpc::ServerServiceDefinition& Bind() {
        GameSystemService::BindService(*this, nullptr);
        return service;
    }

    template <class T>
    T Finish(Task<T> task) {
        // Tasks resume on the main thread, so waiting without stepping the app would leave them
        // unfinished. Result throws the error of a failed task, which the tests with EXPECT_THROW
        // rely on.
        EXPECT_TRUE(Eventually([&] {
            app.Step();
            return task.IsDone();
        }));
        return task.Result();
    }

    LookupLoginResponse LogIn() { return Finish(Connector::LookupLogin("p", "c", "o", "v", "f", address)); }

    Journal served;
    Journal log;
    LogListener listener{[this](LogLevel, std::string_view line) { log.Add(std::string(line)); }};
    Guarded<std::string> login;
    rpc::ServerServiceDefinition service;
    // Bind fills `service` while this member is built, so `service` has to be declared above it.
    // The port in `address` likewise needs the server first.
    TestRpcServer server{{Bind()}};
    AddressInfo address{ChannelCredentials::Insecure(), server.Port(), "127.0.0.1"};
    TestApp app;
    Realtime::RealTimeNetworkHandler& network = Realtime::RealTimeNetworkHandler::Instance();
};

TEST(AddressInfo, IsAValueWhoseCredentialsCompareByIdentity) {
    EXPECT_EQ(AddressInfo().ToString(), "AddressInfo { Credentials = , Port = 42410, Host = system.saltpaw.invalid }");
    const AddressInfo development = IntegrationClientConfiguration().GetAddressInfo();
    AddressInfo same{ChannelCredentials::SecureSsl(), 42410, "system.dev.saltpaw.invalid"};
    // Equal although SecureSsl() is called twice, so both calls give credentials of one identity.
    // Ssl() below makes different ones, and an equal port and host do not make up for that.
    EXPECT_EQ(development, same);
    EXPECT_EQ(development.GetHashCode(), same.GetHashCode());
    same.Credentials = ChannelCredentials::Ssl("");
    EXPECT_NE(development, same);
}

TEST_F(ConnectorTest, WithoutATokenChannelOperationsAnswerAbnormalAtOnce) {
    // Result is read without stepping the app, so these tasks must be complete when they are
    // returned.
    EXPECT_TRUE(Connector::MultiChannelLookUp("p", address).Result().resultcode() == ResultCodes::Abnormal);
    EXPECT_TRUE(Connector::MultiChannelChange("p", 1, 2, {}).Result().resultcode() == ResultCodes::Abnormal);
    Finish(Connector::StaticNoticeListAsync({}, {}));
    // The notice call names no address and still reaches this server, through the one given
    // before. The log accordingly holds a single address.
    EXPECT_EQ(served.Entries(), Lines{"~StaticNoticeList {} <>"});
    EXPECT_EQ(log.Entries(), Lines{"server address http://127.0.0.1:" + std::to_string(server.Port())});
}

TEST_F(ConnectorTest, SendsItsArgumentsAndTheTokenWhereItIsNeeded) {
    EXPECT_EQ(LogIn().jwt(), "secret-token");
    EXPECT_EQ(network.GetJWT(), "secret-token");
    EXPECT_EQ(network.Uri()->ToString(), "https://hub.invalid/hubs/game");

    StaticNoticeListRequest notices;
    notices.set_languagecode("ko");
    Finish(Connector::GetVersionNotice("p", "c", "o", "v", address));
    Finish(Connector::CheckServerStatus("p", "c", "o", "v", address));
    Finish(Connector::MultiChannelLookUp("p", address));
    Finish(Connector::MultiChannelChange("p", 1, 2, address));
    // With a new token in the answer, the last call shows that it sends the latest login's token
    // and not the first one's.
    SetLogin("second", {{"RE", "hub.invalid"}});
    Finish(Connector::MultiChannelLookUpLogin("p", "c", "o", "v", "f", address));
    Finish(Connector::StaticNoticeListAsync(notices, address));

    const std::string client = R"({"ProjectCode":"p","CountryCode":"c","OsTypeCode":"o","AppVersion":"v")";
    EXPECT_EQ(served.Entries(),
              (Lines{
                  "~LookupLogin " + client + R"(,"FirebaseToken":"f"})",
                  "~VersionNotice " + client + "}",
                  "~CheckServerStatus " + client + "}",
                  R"(~MultiChannelLookUp {"ProjectCode":"p"} <secret-token>)",
                  R"(~MultiChannelChange {"ProjectCode":"p","ChannelNumber":1,"CharacterId":2} <secret-token>)",
                  "~MultiChannelLookUpLogin " + client + R"(,"FirebaseToken":"f"})",
                  R"(~StaticNoticeList {"LanguageCode":"ko"} <second>)",
              }));
}

TEST_F(ConnectorTest, ALoginWithoutAUsableHubAddressFailsButKeepsItsToken) {
    LogIn();
    SetLogin("second", {});
    EXPECT_THROW(LogIn(), hub::AddressError);
    // In a URI the part before the @ is user information, so the host would be evil.invalid. The
    // address is refused, and the hub keeps the one from the first login.
    SetLogin("third", {{"RE", "hub.invalid@evil.invalid"}});
    EXPECT_THROW(LogIn(), hub::AddressError);
    EXPECT_EQ(Connector::GetAuthorizationSettingHeader(), (rpc::Metadata{{"Authorization", "third"}}));
    EXPECT_EQ(network.GetJWT(), "third");
    EXPECT_EQ(network.Uri()->host, "hub.invalid");
}

Task<std::thread::id> ThreadAfterLogin(AddressInfo address) {
    co_await Connector::LookupLogin("p", "c", "o", "v", "f", address);
    co_return std::this_thread::get_id();
}

TEST_F(ConnectorTest, TasksResumeOnTheMainThreadAndFailAfterShutdown) {
    EXPECT_EQ(Finish(ThreadAfterLogin(address)), std::this_thread::get_id());
    IntegrationChannelProvider::Instance().Shutdown();
    EXPECT_THROW(LogIn(), rpc::RpcException);
}

TEST_F(ConnectorTest, SecureCredentialsOfOnesOwnNeverFallBackToPlainText) {
    const TestCertificate tls("IP:127.0.0.1");
    address.Credentials = ChannelCredentials::Ssl(tls.certificate);
    // The server speaks plain text, so the TLS handshake fails. The empty journal shows that the
    // call was not repeated without encryption.
    EXPECT_THROW(LogIn(), rpc::RpcException);
    EXPECT_EQ(served.Entries(), Lines{});
    EXPECT_EQ(log.Count("server address https://127.0.0.1:" + std::to_string(server.Port())), 1);

    // With the provider destroyed, which the step completes, the next login makes a new one that
    // uses the new port.
    IntegrationChannelProvider::Instance().Object().Destroy();
    app.Step();
    const TestRpcServer secure({service}, tls);
    address.Port = secure.Port();
    EXPECT_EQ(LogIn().jwt(), "secret-token");
}

TEST_F(ConnectorTest, OnlyAProviderThatItMakesItselfBringsTheDispatcher) {
    auto& placed = SceneObject::Create("Placed").AddComponent<IntegrationChannelProvider>();
    EXPECT_EQ(&IntegrationChannelProvider::Instance(), &placed);
    // The placed provider is used as it is. No dispatcher is added to it, so Enqueue finds none.
    EXPECT_THROW(MainThreadDispatcher::Enqueue([] {}), DispatcherNotFound);

    placed.Object().Destroy();
    app.Step();
    Scene& lasting = World::Current().ActiveScene();
    Scene level{"Level"};
    // Made while another scene is active, the provider must still belong to `lasting`. The active
    // scene is then put back, since `level` ends with this test.
    World::Current().SetActiveScene(level);
    auto& made = IntegrationChannelProvider::Instance();
    World::Current().SetActiveScene(lasting);
    EXPECT_EQ(made.Name(), "Kestrov.Network.Integration.IntegrationChannelProvider");
    EXPECT_TRUE(made.GetComponent<MainThreadDispatcher>());
    EXPECT_EQ(&made.Object().GetScene(), &lasting);
}

TEST_F(ConnectorTest, ALoginLeadsToTheHubAndItsEventsAndNotices) {
    Journal calls;
    const auto event = std::make_shared<Network::Logic::NewEventUpdater>();
    event->ActivateAction += calls.Note("event");
    Network::Logic::EventHandler::Instance().Add("DoubleGold", event);
    const auto line = std::make_shared<Network::Logic::NoticeLineUpdater>();
    line->ActivateAction += calls.Note("notice");
    Network::Logic::NoticeHandler::Instance().AddNoticeLineUpdater(line);

    TestHubServer hubServer;
    // The path is kept as a prefix: /eu leads to a request for /eu/hubs/game.
    SetLogin("secret-token", {{"RE", hubServer.Host() + "/eu"}});
    network.ProtocolType = Realtime::ProtocolTypes::HTTP;
    LogIn();
    network.Connect(calls.Note("connected"), {}, {}, {}, {}, calls.Note("joined"));

    HubPeer peer = hubServer.Accept();
    EXPECT_TRUE(peer.Request().starts_with("GET /eu/hubs/game "));
    EXPECT_NE(Unframe(*peer.Receive()).find(R"("Jwt":"secret-token")"), std::string::npos);
    // The refusal of the second message shows that the client has dealt with the first.
    peer.Send(ReferenceFrame("join_completion") + Frame(R"([1, {}, "flush", "Flush", []])"));
    peer.Receive();
    app.Step(2);
    EXPECT_EQ(calls.Entries(), (Lines{"joined", "connected", "event", "notice"}));
    // Popup has no updater here, unlike DoubleGold, so it is reported as an error while the other
    // event still runs.
    EXPECT_EQ(app.TakeErrors(), Lines{"정의되지 않은 이벤트 Popup"});
}

}  // namespace
}  // namespace saltpaw::test
