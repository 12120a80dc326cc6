/*
 * Plays a WebSocket server over blocking sockets, with optional TLS, on top of OpenSSL BIOs. The
 * listener accepts a connection, wraps it in a BIO chain and hands it to a peer, which reads the
 * HTTP upgrade and then decodes and encodes frames by hand. All input passes through Read, which
 * turns a timeout into Silence and other failures into a plain runtime_error; WaitForEnd relies on
 * that difference.
 */
#include "tests/backend/support/TestHubServer.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "tests/backend/support/Wire.h"

namespace saltpaw::test {
namespace {

constexpr timeval kPatience{.tv_sec = 20};

struct Silence : std::runtime_error {
    Silence() : std::runtime_error("The client stayed silent.") {}
};

std::string KeyOf(const std::string& request) {
    const std::string header = "Sec-WebSocket-Key: ";
    return request.substr(request.find(header) + header.size(), 24);
}

// Gives the Base64 of the SHA-1 of the key and a fixed GUID. The 20-byte digest becomes 28
// characters plus a terminator, which fits in 32; the count from EVP_EncodeBlock leaves the
// terminator out.
std::string AcceptKey(const std::string& request) {
    const std::string text = KeyOf(request) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_sha1(), nullptr);
    unsigned char encoded[32];
    return {encoded, encoded + EVP_EncodeBlock(encoded, digest, sizeof digest)};
}

BIO* TlsFilter(const TestCertificate& tls) {
    // The certificate must come first: both reads go forward through one BIO, and the first skips
    // blocks that are not certificates.
    const std::string pem = tls.certificate + tls.key;
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.c_str(), -1), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    // The SSL object holds its own reference to the context, so `context` may let go here. Zero
    // selects the server role.
    return BIO_new_ssl(context.get(), 0);
}

}  // namespace

// Reads byte by byte, so that nothing after the blank line is swallowed with the request.
HubPeer::HubPeer(BIO* connection, bool answer) : _connection(connection, BIO_free_all) {
    while (!_request.ends_with("\r\n\r\n")) _request += Read(1);
    if (!answer) return;
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          AcceptKey(_request) + "\r\n\r\n");
}

std::string HubPeer::Key() const {
    return KeyOf(_request);
}

std::optional<std::string> HubPeer::Receive() {
    const std::string head = Read(2);
    if (!(head[1] & 0x80)) throw std::runtime_error("The client sent a frame without a mask.");
    std::size_t size = head[1] & 0x7F;
    if (size >= 126) {
        // 126 announces a 2-byte length and 127 an 8-byte one, high byte first. `size` restarts at
        // 0, so the bytes 01 2C give 1 << 8 | 44 = 300.
        for (const unsigned char byte : Read(std::exchange(size, 0) == 126 ? 2 : 8)) size = size << 8 | byte;
    }
    const std::string mask = _masks.emplace_back(Read(4));
    std::string payload = Read(size);
    for (std::size_t i = 0; i < size; ++i) payload[i] ^= mask[i % 4];
    if ((head[0] & 0x0F) != 8) return payload;
    // The code is big-endian: 03 E8 is 1000. A shorter payload holds no code.
    if (size >= 2) _closeCode = static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
    SendFrame(0x88, payload);
    return std::nullopt;
}

void HubPeer::SendClose(int code) {
    SendFrame(0x88, {static_cast<char>(code >> 8), static_cast<char>(code)});
}

// Silence must be caught before its base class, or a timeout would count as an end.
bool HubPeer::WaitForEnd() try {
    while (Receive()) continue;
    return true;
} catch (const Silence&) {
    return false;
} catch (const std::runtime_error&) {
    return true;
}

std::string HubPeer::Read(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t have = 0, got = 0; have < size; have += got) {
        if (BIO_read_ex(_connection.get(), &bytes[have], size - have, &got)) continue;
        // On these blocking sockets a receive timeout shows up as a failure that may be retried.
        if (BIO_should_retry(_connection.get())) throw Silence();
        throw std::runtime_error("The client is gone.");
    }
    return bytes;
}

void HubPeer::Write(const std::string& bytes) {
    BIO_write(_connection.get(), bytes.data(), static_cast<int>(bytes.size()));
}

// Picks the shortest form of the length: 5 stands as itself, 300 becomes 126 and then 01 2C, and
// 65536 becomes 127 and then eight bytes.
void HubPeer::SendFrame(unsigned char head, const std::string& payload) {
    const std::size_t size = payload.size();
    const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    std::string frame{static_cast<char>(head), static_cast<char>(lengthBytes == 0   ? size
                                                                 : lengthBytes == 2 ? 126
                                                                                    : 127)};
    for (int i = lengthBytes - 1; i >= 0; --i) frame += static_cast<char>(size >> (8 * i));
    Write(frame + payload);
}

TestHubServer::TestHubServer(std::optional<TestCertificate> tls)
    : _tls(std::move(tls)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Without this, writing to a connection that the client has closed could kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Port 0 lets the system choose one, and getsockname then writes the choice into `address`.
    if (bind(_listener, generic, size) || listen(_listener, 16) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback.");
    }
    // Accepted sockets inherit the limit.
    setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    _port = ntohs(address.sin_port);
}

// A zero timeout makes poll return at once. It ignores a negative descriptor, so the answer is
// false after StopListening.
bool TestHubServer::HasCaller() const {
    pollfd waiting{.fd = _listener, .events = POLLIN};
    return poll(&waiting, 1, 0) > 0;
}

HubPeer TestHubServer::AcceptWebSocket() {
    return AcceptConnection(true);
}

HubPeer TestHubServer::AcceptRequest() {
    return AcceptConnection(false);
}

HubPeer TestHubServer::AcceptConnection(bool answer) {
    const int accepted = accept(_listener, nullptr, nullptr);
    if (accepted < 0) throw Silence();
    BIO* connection = BIO_new_socket(accepted, BIO_CLOSE);
    return HubPeer(_tls ? BIO_push(TlsFilter(*_tls), connection) : connection, answer);
}

HubPeer TestHubServer::Accept() {
    HubPeer peer = AcceptWebSocket();
    // A closing handshake gives no message, which also differs from the expected frame and so
    // throws.
    if (peer.Receive() != ReferenceFrame("handshake_request")) throw std::runtime_error("Unexpected handshake.");
    peer.Send(ReferenceFrame("handshake_response"));
    return peer;
}

void TestHubServer::StopListening() {
    // The -1 makes a second call, such as the destructor's, do nothing.
    if (_listener >= 0) close(std::exchange(_listener, -1));
}

}  // namespace saltpaw::test
