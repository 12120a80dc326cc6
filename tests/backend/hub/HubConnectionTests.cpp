/*
 * Drives a HubConnection against a scripted server and compares the events it raises with the
 * expected order. Open builds a new hub from the current options, so a test sets them first.
 * Connect also lets the server accept it and takes the first event. From there a test sends frames
 * or drops the peer, then reads the events and whatever the client sent back.
 */
#include <gtest/gtest.h>

#include <set>

#include "backend/hub/HubConnection.h"
#include "backend/realtime/Contracts.h"
#include "tests/backend/support/Journal.h"
#include "tests/backend/support/TestHubServer.h"
#include "tests/backend/support/Wire.h"

namespace saltpaw::test {
namespace {

using namespace hub;
using namespace std::chrono_literals;
using namespace RealTime::Gateway::Shared;

// A hub with its server. The delivery thread is declared last and so destroyed first, before the
// hub and the journal that its callbacks use.
class HubClient : public testing::Test {
protected:
    void Open(const std::string& address) {
        hub = std::make_shared<HubConnection>(thread.Queue(), HubAddress::Parse(address), options);
        hub->OnConnected += events.Note("connected");
        hub->OnError += events.Note("error");
        hub->OnClosed += events.Note("closed");
        hub->OnReconnected += events.Note("reconnected");
        hub->OnReconnecting += events.Note("reconnecting");
        connected = hub->ConnectAsync();
    }

    void Open() { Open("http://" + server.Host() + "/hub"); }

    HubPeer Connect() {
        Open();
        HubPeer peer = server.Accept();
        EXPECT_EQ(events.Take(1), Lines{"~connected"});
        return peer;
    }

    auto Join() { return hub->InvokeAsync<JoinResponse>("Join", JoinRequest{}); }

    TestHubServer server;
    Journal events;
    // Two attempts, each after 1 ms. The nullopt then gives up, so the entry behind it must not be
    // used.
    HubOptions options{.reconnectPolicy = {1ms, 1ms, std::nullopt, 1ms}};
    std::shared_ptr<HubConnection> hub;
    std::optional<Pending<>> connected;
    DeliveryThread thread;
};

TEST_F(HubClient, PairsCompletionsWithTheirInvocations) {
    HubPeer peer = Connect();
    // Ids count up from 1 in the order of these calls: failed is 1, answered 2, empty 3, misshapen
    // 4 and lost 5.
    const auto failed = Join(), answered = Join(), empty = Join(), misshapen = Join(), lost = Join();
    for (int i = 0; i < 5; ++i) peer.Receive();

    // No call has the id 99, so that answer is skipped. Kind 3 carries a value and kind 2 none,
    // which gives an empty result. Text in place of a JoinResponse fails that call alone.
    peer.Send(Frame(R"([3, {}, "99", 2])") + Frame(R"([3, {}, "2", 3, {"ResultCode": 4}])") +
              Frame(R"([3, {}, "3", 2])") + Frame(R"([3, {}, "4", 3, "text"])") + ReferenceFrame("completion_error"));
    EXPECT_THROW(failed.Get(), HubError);
    EXPECT_EQ(answered.Get()->ResultCode, ResultCodes::Abnormal);
    EXPECT_FALSE(empty.Get());
    EXPECT_THROW(misshapen.Get(), FormatError);
    EXPECT_FALSE(lost.IsDone());

    peer.Drop();
    EXPECT_THROW(lost.Get(), HubError);
    EXPECT_THROW(Join().Get(), HubError);
}

TEST_F(HubClient, RunsClientMethodsAndSkipsWhatItDoesNotKnow) {
    HubPeer peer = Connect();
    hub->On<NoticeNotify>("OnNotice",
                          [&](const auto& notify) { events.Add(notify ? notify->Notice->Description : "nil"); });
    // The first message has no handler, and 42 is no known type. Both pass without an answer, as
    // the first thing received below answers id 7.
    peer.Send(ReferenceFrame("on_event_state") + Frame("[42]") + ReferenceFrame("two_messages"));
    peer.Send(Frame(R"([1, {}, "7", "OnNotice", [null]])") + Frame(R"([1, {}, "8", "Unknown", []])"));
    EXPECT_EQ(events.Take(2), (Lines{"~Hello", "~nil"}));
    EXPECT_EQ(Unframe(*peer.Receive()), R"([3,{},"7",2])");
    EXPECT_TRUE(Unframe(*peer.Receive()).starts_with(R"([3,{},"8",1,)"));
}

TEST_F(HubClient, PingsAndGivesUpOnASilentServer) {
    options.pingInterval = 5ms;
    HubPeer pinged = Connect();
    EXPECT_EQ(pinged.Receive(), ReferenceFrame("ping"));
    EXPECT_EQ(pinged.Receive(), ReferenceFrame("ping"));

    // Assigning afresh also clears the reconnect policy, so silence ends in closed and not in
    // reconnecting.
    options = {.serverTimeout = 200ms};
    Open();
    HubPeer silent = server.Accept();
    // Part of a message and then nothing: it delivers no event, and the timeout still runs out.
    silent.Send(ReferenceFrame("on_notice").substr(0, 20));
    EXPECT_EQ(events.Take(2), (Lines{"~connected", "~closed"}));
    EXPECT_TRUE(silent.WaitForEnd());
}

TEST_F(HubClient, ReconnectsAsOftenAsItsPolicyAllowsInEachOutage) {
    Connect().Drop();
    // The first attempt fails and the second succeeds, which uses up both that the policy allows.
    server.AcceptWebSocket().Drop();
    HubPeer peer = server.Accept();
    EXPECT_EQ(events.Take(2), (Lines{"~reconnecting", "~reconnected"}));
    EXPECT_EQ(hub->State(), ConnectionStates::Connected);

    peer.Send(ReferenceFrame("close_allow_reconnect"));
    // A new outage starts the count again: two more attempts are made, and then the policy's
    // nullopt ends it.
    server.AcceptWebSocket().Drop();
    server.AcceptWebSocket().Drop();
    // Giving up is a close, after which whoever holds the hub may start afresh.
    EXPECT_EQ(events.Take(2), (Lines{"~reconnecting", "~closed"}));
    EXPECT_EQ(hub->State(), ConnectionStates::Closed);
    EXPECT_FALSE(server.HasCaller());
}

TEST_F(HubClient, EndsAsTheServerTellsItOrWhenItBreaksTheProtocol) {
    options.closeTimeout = 50ms;
    // Bytes sent, expected event, close code: 1000 is a normal close, 1002 a protocol error. In
    // the first case two closes arrive and the first decides. The fourth stops after 1000 bytes,
    // so the announced length alone must be refused. The last nests 100,000 arrays of one element,
    // which must end in an error and not in a stack overflow.
    const std::tuple<std::string, const char*, int> cases[] = {
        {ReferenceFrame("close") + ReferenceFrame("close_allow_reconnect"), "~closed", 1000},
        {ReferenceFrame("close_forbid_reconnect"), "~error", 1000},
        {FromHex("03 C1 C1 C1"), "~error", 1002},
        {WithLengthPrefix(std::string(kMaxMessageSize + 1, 'x')).substr(0, 1000), "~error", 1002},
        {WithLengthPrefix(std::string(100'000, '\x91')), "~error", 1002},
    };
    for (const auto& [bytes, event, closeCode] : cases) {
        HubPeer peer = Connect();
        peer.Send(bytes);
        EXPECT_EQ(events.Take(1), Lines{event});
        // The closing handshake, and then the client ends the connection, since this server does not.
        EXPECT_EQ(peer.Receive(), std::nullopt);
        EXPECT_EQ(peer.CloseCode(), closeCode);
        EXPECT_TRUE(peer.WaitForEnd());
    }
    HubPeer peer = Connect();
    peer.SendClose(1000);
    EXPECT_EQ(events.Take(1), Lines{"~closed"});
    EXPECT_EQ(peer.Receive(), std::nullopt);
    EXPECT_EQ(peer.CloseCode(), 1000);
}

TEST_F(HubClient, ABreachOfTheWebSocketProtocolIsAnErrorThatItDoesNotRetry) {
    options.closeTimeout = 50ms;
    Journal reasons;
    // Adds to the current hub, so it has to be called again after each Connect, which makes a new
    // one.
    const auto noteReason = [&] { hub->OnError += [&](HubConnection&, const std::string& why) { reasons.Add(why); }; };
    HubPeer peer = Connect();
    noteReason();
    // 0x81 is a whole text frame, and 0xFF occurs in no UTF-8 text. 1007 is the close code for
    // such data.
    peer.SendFrame(0x81, "\xFF");
    EXPECT_EQ(events.Take(1), Lines{"~error"});
    EXPECT_EQ(reasons.Take(1), Lines{"~The server broke the WebSocket protocol: a text message is not UTF-8."});
    EXPECT_TRUE(peer.WaitForEnd());
    EXPECT_EQ(peer.CloseCode(), 1007);

    // While it reconnects: an answer to the upgrade that accepts some other key.
    Connect().Drop();
    noteReason();
    server.AcceptRequest().SendBytes(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: c2VjcmV0\r\n\r\n");
    EXPECT_EQ(events.Take(2), (Lines{"~reconnecting", "~error"}));
    EXPECT_EQ(reasons.Take(1),
              Lines{"~The server broke the WebSocket protocol: its answer does not accept this WebSocket's key."});
    EXPECT_EQ(hub->State(), ConnectionStates::Closed);
    // The policy would allow a second attempt, but the breach ends the hub at once.
    EXPECT_FALSE(server.HasCaller());
}

TEST_F(HubClient, ReadsAMessageInFragmentsAndAnswersAPingBetweenThem) {
    HubPeer peer = Connect();
    hub->On<NoticeNotify>("OnNotice", [&](const auto& notify) { events.Add(notify->Notice->Description); });
    const std::string message = ReferenceFrame("on_notice");
    // 0x02 starts a binary message, 0x00 continues it and 0x80 is its last part. 0x89 is a ping,
    // which may come in between. The empty part must not end the message.
    peer.SendFrame(0x02, message.substr(0, 3));
    peer.SendFrame(0x89, "still there?");
    peer.SendFrame(0x00, "");
    peer.SendFrame(0x80, message.substr(3));
    EXPECT_EQ(events.Take(1), Lines{"~Hello"});
    EXPECT_EQ(peer.Receive(), "still there?");
}

TEST_F(HubClient, HearsNothingThatTheServerSendsAfterItsCloseFrame) {
    options.closeTimeout = 50ms;
    HubPeer peer = Connect();
    hub->On<NoticeNotify>("OnNotice", [&](const auto& notify) { events.Add(notify->Notice->Description); });
    // 0x88 is a close frame, and 03 E8 is 1000 in network byte order.
    peer.SendFrame(0x88, FromHex("03 E8") + "going home");
    peer.Send(ReferenceFrame("on_notice"));
    peer.SendFrame(0x89, "still there?");
    EXPECT_EQ(events.Take(1), Lines{"~closed"});
    EXPECT_EQ(peer.Receive(), std::nullopt);
    EXPECT_EQ(peer.CloseCode(), 1000);
    EXPECT_TRUE(peer.WaitForEnd());
    // The hub handshake and the close frame, and no answer to the ping.
    EXPECT_EQ(peer.Masks().size(), 2u);
    EXPECT_EQ(events.Entries(), Lines{});
}

TEST_F(HubClient, MasksEveryFrameAndOpensEveryConnectionWithKeysOfTheirOwn) {
    options.pingInterval = 1ms;
    std::set<std::string> keys;
    for (int connection = 0; connection < 5; ++connection) {
        HubPeer peer = Connect();
        // Sixteen random bytes, in base64.
        EXPECT_TRUE(peer.Key().size() == 24 && peer.Key().ends_with("==")) << peer.Key();
        keys.insert(peer.Key());
        if (connection == 0) {
            while (peer.Masks().size() < 120) peer.Receive();
            const std::set<std::string> masks(peer.Masks().begin(), peer.Masks().end());
            // Equal sizes mean that no mask came twice.
            EXPECT_EQ(masks.size(), peer.Masks().size());
        }
        const auto closed = hub->CloseAsync();
        EXPECT_TRUE(peer.WaitForEnd());
        closed.Get();
        EXPECT_EQ(events.Take(1), Lines{"~closed"});
    }
    EXPECT_EQ(keys.size(), 5u);
}

TEST_F(HubClient, SaysGoodbyeWhenItIsClosed) {
    HubPeer peer = Connect();
    const auto closed = hub->CloseAsync();
    EXPECT_EQ(peer.Receive(), ReferenceFrame("close"));
    EXPECT_EQ(peer.Receive(), std::nullopt);
    closed.Get();
    hub->CloseAsync().Get();
    EXPECT_EQ(events.Take(1), Lines{"~closed"});
}

TEST_F(HubClient, ClosesWithoutHelpFromTheServer) {
    // Closes in three states: beside a peer that does not answer, during a one-hour wait before a
    // reconnect, and before the first connect is done. None of them may hold up the close, and the
    // pending connect fails.
    options = {.reconnectPolicy = {1h}, .closeTimeout = 10ms};
    const HubPeer deaf = Connect();
    hub->CloseAsync().Get();
    EXPECT_EQ(events.Take(1), Lines{"~closed"});

    Connect().Drop();
    EXPECT_EQ(events.Take(1), Lines{"~reconnecting"});
    hub->CloseAsync().Get();
    EXPECT_EQ(events.Take(1), Lines{"~closed"});

    Open();
    hub->CloseAsync().Get();
    EXPECT_THROW(connected->Get(), HubError);
    EXPECT_EQ(events.Take(1), Lines{"~closed"});
}

TEST_F(HubClient, AFailedFirstConnectIsAnErrorAndIsNotRetried) {
    Open();
    HubPeer refusing = server.AcceptWebSocket();
    refusing.Send(ReferenceFrame("handshake_response_error"));
    EXPECT_THROW(connected->Get(), HubError);

    // Nobody accepts this connection, so the limit of 10 ms ends it.
    options.connectTimeout = 10ms;
    Open();
    EXPECT_THROW(connected->Get(), HubError);

    server.StopListening();
    Open();
    EXPECT_THROW(connected->Get(), HubError);
    // Three failures give three errors and no reconnecting, although the policy would allow
    // attempts.
    EXPECT_EQ(events.Take(3), Lines(3, "~error"));
}

TEST_F(HubClient, TlsChecksTheCertificateAndTheHostName) {
    const TestCertificate named("DNS:localhost"), numbered("IP:127.0.0.1"), stranger("DNS:localhost");
    // Certificate served, host dialled, root trusted, whether it must connect. A certificate for a
    // name does not cover the address, nor the reverse. The stranger has the same host name, but
    // trusting it does not vouch for `named`.
    const std::tuple<const TestCertificate&, std::string, std::string, bool> cases[] = {
        {named, "localhost", named.certificate, true},     {numbered, "127.0.0.1", numbered.certificate, true},
        {named, "localhost", stranger.certificate, false}, {named, "localhost", "", false},
        {named, "127.0.0.1", named.certificate, false},    {numbered, "localhost", numbered.certificate, false},
    };
    for (const auto& [served, host, trusted, accepted] : cases) {
        TestHubServer secure(served);
        options.rootCertificates = trusted;
        Open("https://" + host + ":" + std::to_string(secure.Port()) + "/hub");
        if (accepted) {
            HubPeer peer = secure.Accept();
            peer.Send(ReferenceFrame("close"));
            EXPECT_EQ(events.Take(2), (Lines{"~connected", "~closed"}));
        } else {
            EXPECT_THROW(secure.Accept(), std::runtime_error);
            EXPECT_EQ(events.Take(1), Lines{"~error"});
        }
    }
}

TEST_F(HubClient, NothingRunsOnceTheThreadHasStopped) {
    HubPeer peer = Connect();
    thread.Stop();
    EXPECT_TRUE(peer.WaitForEnd());
    // With no thread left to run it, closing fails, and the ended connection raises no closed
    // event.
    EXPECT_THROW(hub->CloseAsync().Get(), std::runtime_error);
    EXPECT_EQ(events.Entries(), Lines{});
}

}  // namespace
}  // namespace saltpaw::test
