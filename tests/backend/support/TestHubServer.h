#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/backend/support/TestCertificate.h"

struct bio_st;

namespace saltpaw::test {

/// The server's end of one WebSocket. It shares no code with the client. Every call blocks, and throws when the client
/// is gone or stays silent, so a test reads as the dialogue that it expects. Destroying it drops the connection.
class HubPeer {
public:
    /// Reads the upgrade request, and accepts it if `answer` is set.
    explicit HubPeer(bio_st* connection, bool answer = true);

    /// The HTTP request that opened the WebSocket.
    const std::string& Request() const { return _request; }

    /// The Sec-WebSocket-Key of the request.
    std::string Key() const;

    /// The next message; none for the closing handshake, which it answers. Throws for a frame that the client did not
    /// mask.
    std::optional<std::string> Receive();

    /// The masking keys of the frames received so far, four bytes each.
    const std::vector<std::string>& Masks() const { return _masks; }

    /// The status code of the client's close frame; none before it, or if it had none.
    std::optional<int> CloseCode() const { return _closeCode; }

    void Send(const std::string& message) { SendFrame(0x82, message); }
    void SendClose(int code);

    /// One unmasked frame with the given first byte (FIN, reserved bits and opcode), for dialogues that go beyond
    /// whole binary messages.
    void SendFrame(unsigned char head, const std::string& payload);

    /// Bytes as they stand, for what a frame of SendFrame cannot say.
    void SendBytes(const std::string& bytes) { Write(bytes); }

    /// Skips messages until the client closes or drops the connection. False if it does neither in time.
    bool WaitForEnd();
    void Drop() { _connection.reset(); }

private:
    std::string Read(std::size_t size);
    void Write(const std::string& bytes);

    std::unique_ptr<bio_st, void (*)(bio_st*)> _connection;
    std::string _request;
    std::vector<std::string> _masks;
    std::optional<int> _closeCode;
};

/// Listens on a free port of the loopback address.
class TestHubServer {
public:
    explicit TestHubServer(std::optional<TestCertificate> tls = std::nullopt);
    TestHubServer(const TestHubServer&) = delete;
    ~TestHubServer() { StopListening(); }

    int Port() const { return _port; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }

    bool HasCaller() const;
    HubPeer AcceptWebSocket();

    /// Reads the upgrade request and leaves the answer to the test.
    HubPeer AcceptRequest();

    /// Also takes the hub handshake, and accepts it.
    HubPeer Accept();

    void StopListening();

private:
    HubPeer AcceptConnection(bool answer);

    std::optional<TestCertificate> _tls;
    int _listener = -1;
    int _port = 0;
};

}  // namespace saltpaw::test
