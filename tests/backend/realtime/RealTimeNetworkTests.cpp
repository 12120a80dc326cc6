/*
 * The tests drive the shared RealTimeNetworkHandler against a hub server inside the test process
 * and check which callbacks come, in what order and on which thread. A typical test calls Connect,
 * lets the server accept and answer the Join request, then steps the app so that callbacks queued
 * for the main thread run. One journal records the callbacks and another the log lines, with "~"
 * marking entries made off the test's thread. Because the client works on other threads, the
 * helpers flush the peer or the delivery thread before a journal is read; without that, results
 * would depend on timing.
 */
#include <gtest/gtest.h>

#include "backend/realtime/RealTimeNetworkHandler.h"
#include "backend/realtime/packets/OnActionMessage.h"
#include "backend/realtime/updaters/EventHandler.h"
#include "backend/realtime/updaters/NoticeHandler.h"
#include "backend/support/MainThreadDispatcher.h"
#include "engine/app/Time.h"
#include "engine/app/Version.h"
#include "tests/backend/support/Journal.h"
#include "tests/backend/support/TestHubServer.h"
#include "tests/backend/support/Wire.h"
#include "tests/support/TestApp.h"

namespace saltpaw::test {
namespace {

using namespace Kestrov::Network::RealTime::Integration;
using namespace Network::Logic;
using namespace Network::RealTime::Packets;
using namespace std::chrono_literals;

class RealTimeNetwork : public testing::Test {
protected:
    // The updaters go into shared handler instances, and their actions just note a name, so a test
    // can compare the journal with a plain list. The notice line has no note for being switched
    // off, so that never appears in an expected list.
    RealTimeNetwork() {
        network.ProtocolType = ProtocolTypes::HTTP;
        network.UpdateUri(server.Host());
        network.GetJWTAction = [] { return "secret-token"; };

        const auto event = std::make_shared<NewEventUpdater>();
        event->ActivateAction += calls.Note("event");
        event->DeactivateAction += calls.Note("event off");
        EventHandler::Instance().Add("DoubleGold", event);
        const auto line = std::make_shared<NoticeLineUpdater>();
        line->ActivateAction += calls.Note("line");
        NoticeHandler::Instance().AddNoticeLineUpdater(line);
        const auto popup = std::make_shared<NoticePopupUpdater>();
        popup->ActivateAction += calls.Note("popup");
        popup->DeactivateAction += calls.Note("popup off");
        NoticeHandler::Instance().AddNoticePopupUpdater(popup);
    }

    // Runs after each test as one more check: the token handed out by GetJWTAction must not appear
    // in a log line.
    ~RealTimeNetwork() override {
        for (const auto& line : log.Entries()) EXPECT_EQ(line.find("secret-token"), line.npos);
    }

    // The callbacks are told apart by position alone. Tests that pass fewer of them leave the
    // others empty, and those then leave no trace in the journal.
    void Connect() {
        network.Connect(calls.Note("connected"), calls.Note("connect failed"), calls.Note("reconnected"),
                        calls.Note("reconnect failed"), calls.Note("reconnecting"), calls.Note("joined"),
                        calls.Note("pre-join"), calls.Note("exception"));
    }

    /// Returns once the client has dealt with all that was sent before, which it shows by refusing a call.
    static void Flush(HubPeer& peer) {
        // The call carries an id, so the client owes it an answer, and no handler is registered
        // for "Flush". Frames are handled in order, so the refusal proves that the earlier ones
        // are done.
        peer.Send(Frame(R"([1, {}, "flush", "Flush", []])"));
        EXPECT_TRUE(Unframe(peer.Receive().value()).starts_with(R"([3,{},"flush")"));
    }

    /// Returns once the delivery thread has finished what it was doing.
    static void FlushDelivery() {
        // The task resolves its own copy of the promise, which shares its state with the one
        // waited on here. The wait covers whatever was queued before the task.
        const Promise<> reached;
        PerApp<HubScheduler>().Queue()->Post([reached] { reached.Resolve(); });
        reached.Result().Get();
    }

    // The answer must carry the id of the Join it completes. A new hub starts counting at 1, while
    // a hub that reconnects by itself sends its second Join as 2, so such tests pass '2'.
    HubPeer AcceptJoin(std::string answer = ReferenceFrame("join_completion"), char invocationId = '1') {
        HubPeer peer = server.Accept();
        joinRequest = Unframe(peer.Receive().value());
        // In MessagePack 0x80 is an empty map (the headers) and 0xA1 announces a string of one
        // character, so the id sits two bytes after the match. The literal is split because
        // "\xA11" would be read as a single hex escape.
        answer[answer.find("\x80\xA1"
                           "1") +
               2] = invocationId;
        peer.Send(answer);
        Flush(peer);
        return peer;
    }

    // The final Calls empties the journal, so a test that starts here sees just what happens after
    // the join.
    HubPeer ConnectAndJoin() {
        Connect();
        HubPeer peer = AcceptJoin();
        Calls();
        return peer;
    }

    /// The callbacks up to now, with what they queue in their turn.
    Lines Calls() {
        app.Step(2);
        // Taking with a count of 0 does not wait: it returns what is there, possibly nothing, and
        // empties the journal.
        return calls.Take(0);
    }

    // The log is never emptied, so the count covers the whole test and loops must pass a rising
    // number. The delivery thread may still be busy after writing the line, hence the flush. A
    // failed assertion leaves this method but not the test.
    void WaitForLog(const std::string& line, int count = 1) {
        ASSERT_TRUE(Eventually([&] { return log.Count("~" + line) >= count; })) << line;
        FlushDelivery();
    }

    void RunGameTime(double seconds) {
        app.Run(seconds);
        FlushDelivery();
    }

    Journal calls;
    Journal log;
    // Declared after the log it writes to, so it is destroyed first and cannot add to a journal
    // that is gone.
    LogListener listener{[this](LogLevel, std::string_view line) { log.Add(std::string(line)); }};
    TestHubServer server;
    std::string joinRequest;
    // The journals and the server are declared earlier and so outlive the app, whose shutdown may
    // still run code that notes something.
    TestApp app;
    Component& dispatcher = SceneObject::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    RealTimeNetworkHandler& network = RealTimeNetworkHandler::Instance();
};

TEST_F(RealTimeNetwork, TakesAHostWithAPortAndAPrefixAndNothingElse) {
    network.ProtocolType = ProtocolTypes::HTTPS;
    network.UpdateUri("hub.invalid:8443/eu");
    // Each entry breaks one rule, such as a missing host, user information, a query, a fragment, a
    // line break or a scheme. Ports 0 and 65536 lie just outside the valid range of 1 to 65535.
    for (const char* url :
         {"", ":80", "user@hub.invalid", "good.invalid:pw@evil.invalid",
          "hub.invalid?x=", "hub.invalid/a?x=", "hub.invalid#", "hub.invalid/a#", "hub.invalid/a\r\nCookie: x",
          "hub .invalid", "a\\b", "hub.invalid:0", "hub.invalid:65536", "https://hub.invalid", "[::1"}) {
        EXPECT_THROW(network.UpdateUri(url), hub::AddressError) << url;
    }
    // The rejected values must leave the earlier address in place. The scheme comes from
    // ProtocolType, and the hub's path is appended to the prefix "/eu".
    EXPECT_EQ(network.Uri()->ToString(), "https://hub.invalid:8443/eu/hubs/game");
}

TEST_F(RealTimeNetwork, JoinsAndThenPassesOnEventsAndNotices) {
    EXPECT_EQ(network.ConnectionState(), hub::ConnectionStates::Initial);
    Connect();
    HubPeer peer = AcceptJoin();
    EXPECT_TRUE(peer.Request().starts_with("GET /hubs/game HTTP/1.1"));
    // The token travels inside the Join message and must not show up in the HTTP request.
    EXPECT_EQ(peer.Request().find("secret-token"), std::string::npos);
    EXPECT_EQ(joinRequest, R"([1,{},"1","Join",[{"ClientVersion":")" + std::string(AppVersion()) +
                               R"(","Jwt":"secret-token","OsTypeCode":"Android"}]])");
    // The join is already answered, but the client counts as connected only after the main thread
    // has run the queued steps.
    EXPECT_FALSE(network.isConnected());
    EXPECT_EQ(Calls(), (Lines{"~pre-join", "joined", "connected", "event", "line", "popup off"}));
    EXPECT_TRUE(network.isConnected());

    // The middle frame has no event state. It must be logged once as "event null" and must not
    // keep the frame after it from being delivered.
    peer.Send(ReferenceFrame("on_notice") + Frame(R"([1, {}, null, "OnEventState", [{}]])") +
              ReferenceFrame("on_event_state"));
    Flush(peer);
    EXPECT_EQ(Calls(), (Lines{"popup", "event"}));
    EXPECT_EQ(log.Count("~event null"), 1);

    const auto& policy = network.GameHub()->Options().reconnectPolicy;
    // Thirty delays of 1000 are followed by one empty entry that ends the attempts, which makes
    // 31.
    EXPECT_EQ(std::ranges::count(policy, std::optional<hub::HubOptions::Duration>(1000)), 30);
    EXPECT_TRUE(policy.size() == 31 && !policy.back());
}

TEST_F(RealTimeNetwork, StatesReachTheirUpdatersInTheOrderTheyArrived) {
    const std::string notifications =
        Frame(R"([1, {}, null, "OnEventState", [{"EventState": {"EventCode": "DoubleGold", "Active": false}}]])") +
        ReferenceFrame("on_notice");
    // In the second case the notifications arrive ahead of the join's answer. They are still held
    // back until "connected" has run, and then take effect before the states from the answer, so
    // the later state wins.
    const std::pair<std::string, Lines> cases[] = {
        {ReferenceFrame("join_completion") + notifications,
         {"~pre-join", "joined", "connected", "event", "line", "popup off", "event off", "popup"}},
        {notifications + ReferenceFrame("join_completion"),
         {"~pre-join", "joined", "connected", "event off", "popup", "event", "line", "popup off"}},
    };
    Connect();
    for (const auto& [bytes, expected] : cases) {
        const HubPeer peer = AcceptJoin(bytes);
        EXPECT_EQ(Calls(), expected);
        // Connecting without arguments opens a new hub and keeps the callbacks registered before,
        // which is why the next round expects the same names.
        network.Connect();
    }
}

TEST_F(RealTimeNetwork, CountsAsConnectedHoweverTheJoinEnds) {
    // The first three answers bring no usable result, so "joined" is missing but "connected" still
    // comes. The last two succeed with the game data absent or partly filled, and whatever is
    // absent triggers no updater.
    const std::pair<std::string, Lines> cases[] = {
        {ReferenceFrame("join_completion_abnormal"), {"connected"}},
        {ReferenceFrame("completion_error"), {"connected"}},
        {ReferenceFrame("completion_void"), {"connected"}},
        {Frame(R"([3, {}, "1", 3, {"ResultCode": 1}])"), {"joined", "connected"}},
        {Frame(
             R"([3, {}, "1", 3, {"ResultCode": 1, "GameData": {"Notices": [{"NoticeCode": "Line", "Active": true}]}}])"),
         {"joined", "connected", "line"}},
    };
    network.Connect(calls.Note("connected"), {}, {}, {}, {}, calls.Note("joined"));
    for (const auto& [answer, expected] : cases) {
        const HubPeer peer = AcceptJoin(answer);
        EXPECT_EQ(Calls(), expected);
        network.Connect();
    }
}

TEST_F(RealTimeNetwork, SendsNoJoinWithoutAToken) {
    network.GetJWTAction = [] { return ""; };
    Connect();
    // Had a Join been sent, Flush would read it in place of the refusal and fail.
    HubPeer peer = server.Accept();
    Flush(peer);
    EXPECT_EQ(Calls(), Lines{"connected"});
}

TEST_F(RealTimeNetwork, ReportsAFirstConnectThatFails) {
    server.StopListening();
    Connect();
    WaitForLog("OnError");
    EXPECT_EQ(Calls(), Lines{"connect failed"});
}

TEST_F(RealTimeNetwork, ReconnectsAfterADropAndJoinsAgainWithoutNotices) {
    ConnectAndJoin().Drop();
    // The hub reconnected by itself, so its second Join has the id 2.
    HubPeer peer = AcceptJoin(ReferenceFrame("join_completion"), '2');
    // "~pre-join" is noted at once on another thread, while "reconnecting" waits for the next app
    // step and so comes later. The answer is the same as on the first join, yet the notice line
    // and popup are not applied again.
    EXPECT_EQ(Calls(), (Lines{"~pre-join", "reconnecting", "reconnected", "joined", "event"}));
    EXPECT_TRUE(network.isConnected());

    peer.Send(ReferenceFrame("close_forbid_reconnect"));
    WaitForLog("Connection refused.");
    EXPECT_EQ(Calls(), Lines{"reconnect failed"});
    EXPECT_FALSE(network.isConnected());
}

TEST_F(RealTimeNetwork, AfterTheServerClosesItTriesEveryTwoSecondsOfGameTime) {
    network.PacketNotifySubscriptionAction += calls.Note("subscribe");
    ConnectAndJoin().Send(ReferenceFrame("close"));
    // The first attempt follows the close at once, without game time passing. Dropping it makes
    // the client wait 2 seconds before the next.
    server.AcceptWebSocket().Drop();
    WaitForLog("Failed to connect to the server. Retry after 2 seconds...");
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    // The failed attempt used a new hub, so the subscriptions were made again. "reconnect failed"
    // does not end the loop: a later success still reports "reconnected".
    EXPECT_EQ(Calls(), (Lines{"~subscribe", "reconnect failed"}));

    // At half speed 2 seconds of game time take 4 unscaled seconds. They must not be over after
    // 220 steps but must be after 250, which fits steps of about 1/60 second and shows that the
    // wait follows the time scale.
    Time::SetScale(0.5f);
    app.Step(220);
    FlushDelivery();
    EXPECT_EQ(log.Count("~Connecting to the server..."), 1);
    app.Step(30);
    const HubPeer peer = AcceptJoin();
    EXPECT_EQ(Calls(), (Lines{"~subscribe", "~pre-join", "joined", "reconnected", "event"}));
    EXPECT_EQ(log.Count("~Connection is established."), 1);
}

TEST_F(RealTimeNetwork, ComesBackByItselfAfterAnOutageLongerThanTheHubsOwnReconnects) {
    // Two short delays and then the empty entry let the hub give up within milliseconds instead of
    // going through its thirty delays.
    network.GameHubOptions.Edit([](hub::HubOptions& options) { options.reconnectPolicy = {10ms, 10ms, std::nullopt}; });
    ConnectAndJoin().Drop();
    // The outage outlasts the hub's two attempts and the first of the loop's.
    for (int attempt = 0; attempt < 3; ++attempt) server.AcceptWebSocket().Drop();
    WaitForLog("Failed to connect to the server. Retry after 2 seconds...");
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(Calls(), (Lines{"reconnecting", "reconnect failed"}));
    EXPECT_FALSE(network.isConnected());

    // Longer than the 2 seconds between attempts, so exactly one more falls due. It comes from a
    // new hub, and its Join has the id 1 again.
    RunGameTime(2.5);
    const HubPeer peer = AcceptJoin();
    EXPECT_EQ(Calls(), (Lines{"~pre-join", "joined", "reconnected", "event"}));
    EXPECT_TRUE(network.isConnected());
}

TEST_F(RealTimeNetwork, ClosingEndsAReconnectLoopThatIsRunning) {
    network.GameHubOptions.Edit([](hub::HubOptions& options) { options.reconnectPolicy = {10ms, std::nullopt}; });
    Connect();
    // Between two attempts of the loop, during an attempt's connect, and during its join.
    for (const int moment : {0, 1, 2}) {
        SCOPED_TRACE(moment);
        const std::string retry = "Failed to connect to the server. Retry after 2 seconds...";
        // The log keeps the lines of earlier rounds, so each round compares with the counts it
        // started from.
        const long retries = log.Count("~" + retry);
        if (moment > 0) network.Connect();
        AcceptJoin().Drop();
        // The outage outlasts the hub's one attempt and the first of the loop's.
        for (int attempt = 0; attempt < 2; ++attempt) server.AcceptWebSocket().Drop();
        WaitForLog(retry, static_cast<int>(retries) + 1);
        std::optional<HubPeer> peer;
        if (moment > 0) {
            RunGameTime(2.5);
            // For moment 1 the peer stops once the WebSocket is open, so the connect is still
            // pending. For moment 2 the connect is complete, and the Join is read but never
            // answered.
            peer = moment == 1 ? server.AcceptWebSocket() : server.Accept();
            peer->Receive();
        }
        Calls();
        app.TakeErrors();
        const long attempts = log.Count("~Connecting to the server...");

        network.Close();
        if (peer) EXPECT_TRUE(peer->WaitForEnd());
        // The server is back, and nobody calls; the attempt that the close cut short is no error.
        RunGameTime(5);
        // Five seconds would have room for two more attempts, so an unchanged count means the loop
        // has ended.
        ASSERT_EQ(log.Count("~Connecting to the server..."), attempts);
        EXPECT_EQ(app.TakeErrors(), std::vector<std::string>{});
        EXPECT_EQ(log.Count("~" + retry), retries + 1);
        EXPECT_EQ(Calls(), Lines{});
        EXPECT_FALSE(network.isConnected());
        EXPECT_FALSE(server.HasCaller());
    }
    app.TakeErrors();
}

TEST_F(RealTimeNetwork, AServerThatBreaksTheProtocolIsAnErrorAndIsNotTriedAgain) {
    HubPeer peer = ConnectAndJoin();
    // 0xC2 is a final binary frame with the first reserved bit set, which is an error when no
    // extension was agreed. The client answers with close code 1002, protocol error.
    peer.SendFrame(0xC2, "compressed?");
    WaitForLog("OnError");
    EXPECT_EQ(log.Count("~The server broke the WebSocket protocol: a frame uses reserved bits."), 1);
    EXPECT_TRUE(peer.WaitForEnd());
    EXPECT_EQ(peer.CloseCode(), 1002);

    RunGameTime(3);
    EXPECT_EQ(Calls(), Lines{"reconnect failed"});
    EXPECT_FALSE(network.isConnected());
    EXPECT_EQ(network.ConnectionState(), hub::ConnectionStates::Closed);
    // Unlike an ordinary close by the server, this one starts no loop, not even the attempt that
    // would follow at once.
    EXPECT_EQ(log.Count("~Connecting to the server..."), 0);
    EXPECT_FALSE(server.HasCaller());
}

TEST_F(RealTimeNetwork, SaysItIsNotConnectedOnceTheHubIsClosed) {
    const std::function<void(HubPeer&)> closings[] = {
        [this](HubPeer&) { network.Close(); },
        [](HubPeer& peer) { peer.Send(ReferenceFrame("close")); },
    };
    int round = 0;
    for (const auto& close : closings) {
        network.Connect(calls.Note("connected"));
        HubPeer peer = AcceptJoin();
        // Before the main thread has run what the connection queued for it.
        close(peer);
        EXPECT_TRUE(peer.WaitForEnd());
        // The rising round number matches the log, which still holds the line from the round
        // before.
        WaitForLog("disconnected from the server.", ++round);
        // This runs the "connected" step queued before the close. It must not set the state back
        // to connected.
        Calls();
        EXPECT_FALSE(network.isConnected()) << round;
    }
}

TEST_F(RealTimeNetwork, ConnectAndShutdownEachEndAWaitingReconnectLoop) {
    Connect();
    for (const int round : {1, 2}) {
        AcceptJoin().Send(ReferenceFrame("close"));
        server.AcceptWebSocket().Drop();
        WaitForLog("Failed to connect to the server. Retry after 2 seconds...", round);
        // The first round ends the loop by connecting anew, the second by shutting down. The cast
        // gives both branches the type void, which the conditional operator needs here.
        round == 1 ? Connect() : static_cast<void>(network.ShutdownAsync().Get());
        RunGameTime(3);
        // Each round adds the one attempt that was dropped. Three seconds exceed the wait, so a
        // loop still alive would add another.
        EXPECT_EQ(log.Count("~Connecting to the server..."), round);
    }
    EXPECT_EQ(app.TakeErrors().size(), 2u);
}

TEST_F(RealTimeNetwork, StaysClosedWhenItClosesItself) {
    HubPeer peer = ConnectAndJoin();
    network.Close();
    EXPECT_TRUE(peer.WaitForEnd());
    WaitForLog("disconnected from the server.");
    EXPECT_EQ(log.Count("~Connecting to the server..."), 0);
    EXPECT_EQ(network.ConnectionState(), hub::ConnectionStates::Closed);
}

TEST_F(RealTimeNetwork, AReplacedHubNeitherAnnouncesItselfNorStartsALoop) {
    Connect();
    HubPeer replaced = server.Accept();
    // The first hub's Join is read and left unanswered, so the hub is replaced in the middle of
    // joining.
    replaced.Receive();
    Connect();
    const auto current = network.GameHub();
    EXPECT_TRUE(replaced.WaitForEnd());
    WaitForLog("disconnected from the server.");
    EXPECT_EQ(network.GameHub(), current);

    const HubPeer peer = AcceptJoin(ReferenceFrame("join_completion_abnormal"));
    // Callbacks add up: the first Connect registers one set and the second another. The first hub
    // notes "~pre-join" once and the second twice, which makes three, while "connected" comes
    // twice from the second hub and never from the replaced one.
    EXPECT_EQ(Calls(), (Lines{"~pre-join", "~pre-join", "~pre-join", "connected", "connected"}));
}

TEST_F(RealTimeNetwork, AFailedConnectedStepClosesTheHubAndEveryTenthIsReported) {
    // Without the dispatcher, the step that should run on the main thread after a join fails.
    dispatcher.DestroyComponent();
    app.Step();
    network.Connect({}, {}, {}, {}, {}, {}, {}, calls.Note("exception"));
    for (int failure = 1; failure <= 20; ++failure) {
        if (failure > 1) network.Connect();
        HubPeer peer = AcceptJoin();
        // Integer division gives the expected total: 0 up to the ninth failure, 1 from the tenth
        // and 2 at the twentieth.
        EXPECT_EQ(calls.Count("~exception"), failure / 10);
        // The hub must still be open after 0.9 seconds of game time and closed after 1.1, which
        // places the close about one second after the failure.
        RunGameTime(0.9);
        FlushDelivery();
        EXPECT_EQ(network.ConnectionState(), hub::ConnectionStates::Connected);
        RunGameTime(0.2);
        EXPECT_TRUE(peer.WaitForEnd());
        WaitForLog("disconnected from the server.", failure);
    }
    EXPECT_EQ(log.Count("~Connecting to the server..."), 0);
}

TEST_F(RealTimeNetwork, TheGamesNotificationsRunOnTheDeliveryThreadAndSurviveBadContents) {
    const auto status = std::make_shared<OnGameStatus>();
    const auto actions = std::make_shared<OnActionMessage>();
    // Subscribing inside this action puts the notifications on whichever hub is being set up,
    // including later ones.
    network.PacketNotifySubscriptionAction += [=, this] {
        network.AddNotification(status);
        network.AddNotification(actions);
    };
    HubPeer peer = ConnectAndJoin();

    const auto kickout = std::make_shared<OnKickoutDuplicateLogin>();
    kickout->OnAction += calls.Note("kicked");
    actions->AddListener(kickout);
    status->OnNotification += calls.Note("status");
    // Only the first frame has an id, so it is the one whose failure is reported back. The two
    // OnGameStatus frames, one with null and one with an empty object, lead to a single "status".
    peer.Send(Frame(R"([1, {}, "bad", "OnActionMessage", [{"Contents": "not JSON"}]])") +
              Frame(R"([1, {}, null, "OnGameStatus", [null]])") + Frame(R"([1, {}, null, "OnGameStatus", [{}]])") +
              Frame(R"([1, {}, null, "OnActionMessage", [{"Contents": "{\"Action\": \"DuplicateLogin\"}"}]])"));
    // Take waits without stepping the app, so these entries can only come from another thread, as
    // the "~" confirms.
    EXPECT_EQ(calls.Take(2), (Lines{"~status", "~kicked"}));
    // Contents that are not an action message fail the call, which the server hears of.
    EXPECT_TRUE(Unframe(peer.Receive().value()).starts_with(R"([3,{},"bad",1,)"));
    EXPECT_EQ(app.TakeErrors(), Lines{"Expected JSON text."});
    EXPECT_EQ(network.ConnectionState(), hub::ConnectionStates::Connected);
}

TEST_F(RealTimeNetwork, QuittingInTheMiddleOfTrafficRunsNoMoreCallbacks) {
    HubPeer peer = ConnectAndJoin();
    // There is deliberately no flush, so messages can still be in flight or queued when the app
    // quits.
    for (int i = 0; i < 200; ++i) peer.Send(ReferenceFrame("on_event_state"));
    app.GetApp().Quit();
    EXPECT_TRUE(peer.WaitForEnd());
    EXPECT_EQ(Calls(), Lines{});
}

}  // namespace
}  // namespace saltpaw::test
