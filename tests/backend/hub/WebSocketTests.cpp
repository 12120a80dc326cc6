/*
 * Runs a real WebSocket client against a test server that sends hand-built frames, and checks how
 * the client ends, which close code it sends and what text or data it passed on. The fixture opens
 * the socket on its delivery thread, whose callbacks fill guarded fields, while the test thread
 * plays the server and waits. Each round calls Open, accepts the connection, sends bytes, and only
 * then reads the outcome.
 */
#include "backend/hub/WebSocket.h"

#include <gtest/gtest.h>

#include "tests/backend/support/Journal.h"
#include "tests/backend/support/TestHubServer.h"

namespace saltpaw::test {
namespace {

using namespace hub;
using namespace std::chrono_literals;

// Orderly is an ending without an error, Lost one with an error that is not the server's breach of
// protocol, and Breach one that is.
enum class End { Orderly, Lost, Breach };

/// An unmasked frame with a short payload.
std::string FrameOf(unsigned char head, const std::string& payload) {
    // The length takes one byte, so the payload must stay below 126 bytes; 126 and 127 there
    // announce longer length fields. FrameOf(0x81, "ok") gives 81 02 6F 6B, where 0x80 marks the
    // final fragment and 1 means text.
    return std::string{static_cast<char>(head), static_cast<char>(payload.size())} + payload;
}

std::string CloseOf(int code, const std::string& reason = "") {
    // The code goes high byte first, so 1000 becomes 03 E8.
    return FrameOf(0x88, std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)} + reason);
}

std::string Zeros(std::size_t count) {
    // Built by count because a literal converted to std::string would stop at its first zero byte.
    return std::string(count, '\0');
}

class WebSocketClient : public testing::Test {
protected:
    void Open() {
        // Both fields are cleared before the open is posted, so a round cannot see the previous
        // round's result.
        received = std::string();
        ending = std::nullopt;
        thread.Queue()->Post([this] {
            WebSocket::Open(
                *thread.Queue(), HubAddress::Parse("http://" + server.Host() + "/ws"), "", 50ms,
                {
                    .opened = [] {},
                    .received =
                        [this](std::string_view bytes) { received.Edit([&](std::string& all) { all += bytes; }); },
                    .ended = [this](const WebSocket::Ending& end) { ending = end; },
                });
        });
    }

    /// How the socket ended, once it has.
    End Ended() {
        EXPECT_TRUE(Eventually([&] { return ending.Get().has_value(); }));
        // EXPECT_TRUE does not stop the test, so a substitute ending keeps a timeout from
        // dereferencing an empty optional.
        const auto end = ending.Get().value_or(WebSocket::Ending{"never ended"});
        if (!end.error) return End::Orderly;
        if (!end.breach) return End::Lost;
        EXPECT_TRUE(end.error->starts_with("The server broke the WebSocket protocol: ")) << *end.error;
        return End::Breach;
    }

    TestHubServer server;
    Guarded<std::string> received;
    Guarded<std::optional<WebSocket::Ending>> ending;
    // Declared last and so destroyed first, while the fields that the callbacks write still exist.
    DeliveryThread thread;
};

TEST_F(WebSocketClient, TakesWhatTheProtocolAllowsAndFailsOnTheRestWithTheRightCode) {
    struct Case {
        std::string what, bytes;
        End end;
        int closeCode;                        ///< Of the client's close frame.
        std::optional<std::string> received;  ///< Where it does not hang on how the bytes arrive.
    };
    // The UTF-8 edges are U+D7FF and U+E000, on either side of the surrogates, and U+10FFFF. For
    // the long lengths, 7E is followed by two length bytes and 7F by eight. The literals are split
    // after \x02 because the hex escape would otherwise swallow the letters that follow.
    std::vector<Case> cases = {
        {"binary that is not UTF-8", FrameOf(0x82, "\xFF\xC0") + CloseOf(1000), End::Orderly, 1000, "\xFF\xC0"},
        {"text at the edges of UTF-8",
         FrameOf(0x81, "h\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E \xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF") +
             CloseOf(1000),
         End::Orderly, 1000, "h\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E \xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF"},
        {"text in fragments that split characters, with a ping between",
         FrameOf(0x01, "h\xC3") + FrameOf(0x89, "") + FrameOf(0x00, "\xA9\xF0\x9D") + FrameOf(0x00, "") +
             FrameOf(0x80, "\x84\x9E") + CloseOf(1000),
         End::Orderly, 1000, "h\xC3\xA9\xF0\x9D\x84\x9E"},
        {"empty text", FrameOf(0x81, "") + CloseOf(1000), End::Orderly, 1000, ""},
        {"lengths in more bytes than they need",
         "\x82\x7E" + Zeros(1) +
             "\x02"
             "ab" +
             "\x82\x7F" + Zeros(7) +
             "\x02"
             "cd" +
             CloseOf(1000),
         End::Orderly, 1000, "abcd"},
        {"a close without a code", FrameOf(0x88, ""), End::Orderly, 1000, ""},
        {"a close with a UTF-8 reason", CloseOf(1000, "bient\xC3\xB4t \xE2\x98\xBA"), End::Orderly, 1000, ""},
    };
    // These codes are valid but do not count as an orderly end, and the client still answers with
    // 1000.
    for (const int code : {1001, 1002, 1003, 1007, 1011, 1012, 1014, 3000, 4999}) {
        cases.push_back({"a close with the code " + std::to_string(code), CloseOf(code), End::Lost, 1000, ""});
    }
    // Nothing of a text message is passed on past its last whole character before the fault.
    cases.push_back({"a character cut short by the last fragment", FrameOf(0x01, "ok\xE2") + FrameOf(0x80, "\x82"),
                     End::Breach, 1007, "ok"});
    cases.push_back({"a continuation that is not UTF-8",
                     FrameOf(0x01, "ok") + FrameOf(0x00, "") + FrameOf(0x80, "\xFF"), End::Breach, 1007, "ok"});

    // The head 0xC2 is the final bit, the first reserved bit and the binary opcode. The ping fails
    // because control frames carry at most 125 bytes. In the masked frame 81 is the mask bit plus
    // length 1, "abcd" is the mask, and 19 is "x" (78) XOR "a" (61), so only the masking is wrong.
    const std::pair<std::string, std::string> breaches[] = {
        {"the first reserved bit", FrameOf(0xC2, "x")},
        {"the second reserved bit", FrameOf(0xA2, "x")},
        {"the third reserved bit", FrameOf(0x92, "x")},
        {"a reserved data opcode", FrameOf(0x83, "x")},
        {"the last reserved data opcode", FrameOf(0x87, "")},
        {"a reserved control opcode", FrameOf(0x8B, "")},
        {"the last reserved control opcode", FrameOf(0x8F, "x")},
        {"a ping of 126 bytes", "\x89\x7E" + Zeros(1) + "\x7E" + std::string(126, 'p')},
        {"a fragmented ping", FrameOf(0x09, "x") + FrameOf(0x80, "")},
        {"a masked frame",
         "\x82\x81"
         "abcd"
         "\x19"},
        {"a final continuation that continues nothing", FrameOf(0x80, "x")},
        {"a continuation that continues nothing", FrameOf(0x00, "x")},
        {"a binary message inside a fragmented one", FrameOf(0x02, "a") + FrameOf(0x82, "b")},
        {"a text message inside a fragmented one", FrameOf(0x01, "a") + FrameOf(0x01, "b")},
        {"a length with its top bit set", "\x82\x7F\x80" + Zeros(7)},
        {"a close with half a code", FrameOf(0x88, "\x03")},
    };
    for (const auto& [what, bytes] : breaches) cases.push_back({what, bytes, End::Breach, 1002, std::nullopt});
    // With the accepted codes above, these pin down the borders: 1014 passes and 1015 fails, 2999
    // fails and 3000 passes, 4999 passes and 5000 fails.
    for (const int code : {0, 999, 1004, 1005, 1006, 1015, 1016, 2999, 5000, 65535}) {
        cases.push_back(
            {"a close with the code " + std::to_string(code), CloseOf(code), End::Breach, 1002, std::nullopt});
    }

    // C0 AF and E0 80 AF both spell the slash, 2F, in too many bytes. ED A0 80 is U+D800, the
    // first surrogate, and F4 90 80 80 is U+110000, one past the last character.
    const std::pair<std::string, std::string> notUtf8[] = {
        {"a byte that never starts a character", FrameOf(0x81, "ok\xFF")},
        {"a lone continuation byte", FrameOf(0x81, "\x80")},
        {"an overlong slash", FrameOf(0x81, "\xC0\xAF")},
        {"an overlong slash in three bytes", FrameOf(0x81, "\xE0\x80\xAF")},
        {"a surrogate", FrameOf(0x81, "\xED\xA0\x80")},
        {"a character above U+10FFFF", FrameOf(0x81, "\xF4\x90\x80\x80")},
        {"a lead byte beyond U+10FFFF", FrameOf(0x81, "\xF5\x80\x80\x80")},
        {"a character cut short by the end", FrameOf(0x81, "ok\xE2\x82")},
        {"a close reason that is not UTF-8", CloseOf(1000, "\xFF")},
        {"a close reason cut short", CloseOf(1001, "caf\xC3")},
    };
    for (const auto& [what, bytes] : notUtf8) cases.push_back({what, bytes, End::Breach, 1007, std::nullopt});

    for (const auto& [what, bytes, end, closeCode, expected] : cases) {
        SCOPED_TRACE(what);
        Open();
        // Open only posts its work, which leaves this thread free to answer the client's upgrade
        // request here.
        HubPeer peer = server.AcceptWebSocket();
        peer.SendBytes(bytes);
        EXPECT_EQ(Ended(), end);
        // The client's close frame, after any pong.
        EXPECT_TRUE(peer.WaitForEnd());
        EXPECT_EQ(peer.CloseCode(), closeCode);
        if (expected) EXPECT_EQ(received.Get(), *expected);
    }
}

TEST_F(WebSocketClient, TellsAServerThatBreaksTheProtocolInItsAnswerFromOneThatDeclines) {
    const std::string switching = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n";
    const std::tuple<std::string, End, std::string> cases[] = {
        {switching + "X-Filler: " + std::string(16 << 10, 'x') + "\r\n\r\n", End::Breach,
         "The server broke the WebSocket protocol: its answer to the upgrade request is longer than 16 KiB."},
        {switching + "Sec-WebSocket-Accept: c2VjcmV0\r\n\r\n", End::Breach,
         "The server broke the WebSocket protocol: its answer does not accept this WebSocket's key."},
        {"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n", End::Lost,
         "The server declined the WebSocket upgrade: HTTP/1.1 503 Service Unavailable."},
    };
    for (const auto& [answer, end, error] : cases) {
        Open();
        HubPeer peer = server.AcceptRequest();
        peer.SendBytes(answer);
        EXPECT_EQ(Ended(), end);
        EXPECT_EQ(ending.Get()->error, error);
        EXPECT_TRUE(peer.WaitForEnd());
        // The upgrade never completed, so the client must not have sent a close frame.
        EXPECT_EQ(peer.CloseCode(), std::nullopt);
    }
}

}  // namespace
}  // namespace saltpaw::test
