#include "backend/hub/WebSocket.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <cctype>
#include <deque>
#include <span>

namespace saltpaw::hub {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t kMaxBacklog = 4 << 20;
constexpr std::size_t kMaxHandshakeResponse = 16 << 10;
constexpr std::string_view kAcceptGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

enum Opcode : unsigned char { Continuation = 0, Text = 1, Binary = 2, CloseFrame = 8, Ping = 9, Pong = 10 };
constexpr unsigned char kFinal = 0x80;
constexpr unsigned char kReserved = 0x70;
constexpr unsigned char kMasked = 0x80;
constexpr std::size_t kMaxControlPayload = 125;

/// A server that breaks RFC 6455.
struct ProtocolBreach {
    std::string what;
};

/// Bytes from the system's cryptographic source, which masking keys and handshake keys must come from. Throws
/// std::runtime_error if it has none to give.
template <std::size_t Size>
std::array<unsigned char, Size> RandomBytes() {
    std::array<unsigned char, Size> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(Size)) != 1) throw std::runtime_error("No random bytes to be had.");
    return bytes;
}

std::string Base64(std::span<const unsigned char> bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::string AcceptKeyFor(const std::string& key) {
    const std::string text = key + std::string(kAcceptGuid);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha1(), nullptr);
    return Base64({digest.data(), size});
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// Whether a comma-separated header value lists `token`, in any case.
bool Lists(std::string_view value, std::string_view token) {
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        if (Lower(Trim(value.substr(start, comma - start))) == token) return true;
        start = comma + 1;
    }
    return false;
}

/// The reason the server's answer to the upgrade request does not open a WebSocket for `key`; none if it does.
std::optional<std::string> RefusalOf(std::string_view response, const std::string& key) {
    const std::size_t statusEnd = response.find("\r\n");
    const std::string_view status = response.substr(0, statusEnd);
    if (!status.starts_with("HTTP/1.1 101")) {
        return "The server declined the WebSocket upgrade: " + std::string(status) + ".";
    }
    bool upgrade = false, connection = false, accepted = false;
    for (std::size_t start = statusEnd + 2; start < response.size();) {
        const std::size_t end = std::min(response.find("\r\n", start), response.size());
        const std::string_view line = response.substr(start, end - start);
        start = end + 2;
        const std::size_t colon = line.find(':');
        if (colon == line.npos) continue;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (name == "upgrade") upgrade = Lower(value) == "websocket";
        if (name == "connection") connection = Lists(value, "upgrade");
        if (name == "sec-websocket-accept") accepted = value == AcceptKeyFor(key);
        // Nothing was asked for, so nothing may be granted.
        if (name == "sec-websocket-extensions" || name == "sec-websocket-protocol") {
            return "The server granted a WebSocket " + name.substr(14) + " that was not asked for.";
        }
    }
    if (!upgrade || !connection) return std::string("The server's answer does not upgrade to a WebSocket.");
    if (!accepted) return std::string("The server's answer does not accept this WebSocket's key.");
    return std::nullopt;
}

/// A frame from the client: final, masked with a fresh key.
std::string ClientFrame(Opcode opcode, std::string_view payload) {
    std::string frame{static_cast<char>(kFinal | opcode)};
    const std::size_t size = payload.size();
    if (size < 126) {
        frame += static_cast<char>(kMasked | size);
    } else {
        const int lengthBytes = size < 65536 ? 2 : 8;
        frame += static_cast<char>(kMasked | (lengthBytes == 2 ? 126 : 127));
        for (int i = lengthBytes - 1; i >= 0; --i) frame += static_cast<char>(size >> (8 * i));
    }
    const auto mask = RandomBytes<4>();
    frame.append(mask.begin(), mask.end());
    const std::size_t start = frame.size();
    frame += payload;
    for (std::size_t i = 0; i < size; ++i) frame[start + i] = static_cast<char>(frame[start + i] ^ mask[i % 4]);
    return frame;
}

std::string CloseFramePayload(std::uint16_t code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

class ClientWebSocket final : public WebSocket, public std::enable_shared_from_this<ClientWebSocket> {
public:
    ClientWebSocket(asio::io_context& context, HubAddress address, std::string rootCertificates,
                    std::chrono::steady_clock::duration closeTimeout, Listener listener)
        : _address(std::move(address)),
          _rootCertificates(std::move(rootCertificates)),
          _closeTimeout(closeTimeout),
          _listener(std::move(listener)),
          _resolver(context),
          _socket(context),
          _closeTimer(context) {}

    void Resolve() {
        _resolver.async_resolve(_address.host, std::to_string(_address.port), Then(&ClientWebSocket::Connect));
    }

    void Send(std::string message) override {
        if (_dropped || _closeQueued) return;
        Queue(Binary, message);
    }

    void Close(CloseCode code) override {
        if (_dropped || _closeQueued) return;
        if (!_open) return Abort();
        QueueClose(code);
    }

    void Abort() override {
        _dropped = _reported = true;
        Drop();
    }

private:
    /// A completion handler that keeps the socket alive, ends it on an error, and otherwise goes on with `step`.
    template <class... Results>
    std::function<void(error_code, Results...)> Then(void (ClientWebSocket::*step)(Results...)) {
        return [self = shared_from_this(), step](error_code error, Results... results) {
            if (self->_dropped) return;
            if (error) return self->Fail(error.message());
            (*self.*step)(std::move(results)...);
        };
    }

    /// Runs `operation` on the stream that carries the WebSocket: TLS, or else TCP.
    template <class Operation>
    void OnStream(Operation operation) {
        _tls ? operation(*_tls) : operation(_socket);
    }

    void Connect(tcp::resolver::results_type endpoints) {
        asio::async_connect(_socket, endpoints, Then(&ClientWebSocket::Secure));
    }

    void Secure(tcp::endpoint) {
        error_code error;
        std::ignore = _socket.set_option(tcp::no_delay(true), error);
        if (!_address.secure) return Upgrade();

        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        if (_rootCertificates.empty()) {
            std::ignore = context.set_default_verify_paths(error);
        } else {
            std::ignore = context.add_certificate_authority(asio::buffer(_rootCertificates), error);
        }
        if (error) return Fail(error.message());

        auto& tls = _tls.emplace(_socket, context);
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(_address.host));
        error_code notAnIpAddress;
        asio::ip::make_address(_address.host, notAnIpAddress);
        if (notAnIpAddress) SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str());
        tls.async_handshake(asio::ssl::stream_base::client, Then(&ClientWebSocket::Upgrade));
    }

    void Upgrade() try {
        _key = Base64(RandomBytes<16>());
        _request = "GET " + _address.path + " HTTP/1.1\r\nHost: " + _address.authority +
                   "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + _key +
                   "\r\nSec-WebSocket-Version: 13\r\n\r\n";
        OnStream([this](auto& stream) {
            asio::async_write(stream, asio::buffer(_request), Then(&ClientWebSocket::AwaitUpgrade));
        });
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }

    void AwaitUpgrade(std::size_t) {
        OnStream([this](auto& stream) {
            asio::async_read_until(stream, asio::dynamic_buffer(_input, kMaxHandshakeResponse), "\r\n\r\n",
                                   Then(&ClientWebSocket::Upgraded));
        });
    }

    void Upgraded(std::size_t headerSize) {
        if (const auto refusal = RefusalOf(std::string_view(_input).substr(0, headerSize), _key)) {
            return Fail(*refusal);
        }
        _input.erase(0, headerSize);
        _open = true;
        _listener.opened();
        Parse();
        ReadMore();
    }

    void ReadMore() {
        if (_dropped) return;
        OnStream([this](auto& stream) {
            stream.async_read_some(
                asio::buffer(_inbox),
                [self = shared_from_this()](error_code error, std::size_t size) { self->Received(error, size); });
        });
    }

    void Received(error_code error, std::size_t size) {
        if (_dropped) return;
        // After the server's close frame, or a frame that cannot be read, only the end of the connection is left.
        if (_awaitingEnd) return error ? Drop() : ReadMore();
        if (error) return Fail(error.message());
        _input.append(_inbox.data(), size);
        Parse();
        ReadMore();
    }

    void Parse() {
        try {
            while (!_dropped && !_awaitingEnd && TakeFrame()) continue;
        } catch (const ProtocolBreach& breach) {
            _awaitingEnd = true;
            Report("The server broke the WebSocket protocol: " + breach.what);
            QueueClose(ProtocolError);
        }
    }

    /// Takes what it can of the next frame from the input. False once it needs more.
    bool TakeFrame() {
        if (_payloadLeft > 0) {
            const std::size_t size = std::min<std::uint64_t>(_payloadLeft, _input.size());
            if (size == 0) return false;
            if (!_closeQueued) _listener.received(std::string_view(_input).substr(0, size));
            _input.erase(0, size);
            _payloadLeft -= size;
            return true;
        }
        if (_input.size() < 2) return false;
        const auto head = static_cast<unsigned char>(_input[0]), second = static_cast<unsigned char>(_input[1]);
        const auto opcode = static_cast<Opcode>(head & 0x0F);
        const bool final = (head & kFinal) != 0;
        if (head & kReserved) throw ProtocolBreach{"a frame uses reserved bits."};
        if (second & kMasked) throw ProtocolBreach{"a frame from the server is masked."};

        std::uint64_t size = second & 0x7F;
        const std::size_t lengthBytes = size == 126 ? 2 : size == 127 ? 8 : 0;
        if (_input.size() < 2 + lengthBytes) return false;
        if (lengthBytes > 0) size = 0;
        for (std::size_t i = 0; i < lengthBytes; ++i) size = size << 8 | static_cast<unsigned char>(_input[2 + i]);
        if (size >> 63) throw ProtocolBreach{"a frame is longer than a length can say."};
        const std::size_t headerSize = 2 + lengthBytes;

        if (opcode >= CloseFrame) {
            if (!final || size > kMaxControlPayload) throw ProtocolBreach{"a control frame is fragmented or long."};
            if (_input.size() < headerSize + size) return false;
            const std::string payload = _input.substr(headerSize, size);
            _input.erase(0, headerSize + size);
            Control(opcode, payload);
            return true;
        }
        if (opcode != Continuation && opcode != Text && opcode != Binary) {
            throw ProtocolBreach{"a frame has the unknown opcode " + std::to_string(opcode) + "."};
        }
        if ((opcode == Continuation) != _fragmented) {
            throw ProtocolBreach{_fragmented ? "a message begins before the last has ended."
                                             : "a continuation frame follows no message."};
        }
        _fragmented = !final;
        _payloadLeft = size;
        _input.erase(0, headerSize);
        return true;
    }

    void Control(Opcode opcode, const std::string& payload) {
        if (opcode == Ping) {
            if (!_closeQueued) Queue(Pong, payload);
            return;
        }
        if (opcode == Pong) return;
        if (opcode != CloseFrame)
            throw ProtocolBreach{"a frame has the unknown opcode " + std::to_string(opcode) + "."};
        if (payload.size() == 1) throw ProtocolBreach{"a close frame has half a status code."};

        _awaitingEnd = true;
        // A close frame without a code is as orderly as one with the normal code.
        const int code = payload.empty()
                             ? NormalClosure
                             : static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
        if (code == NormalClosure) {
            Report(std::nullopt);
        } else {
            Report("The server closed the WebSocket with code " + std::to_string(code) + ".");
        }
        QueueClose(NormalClosure);
    }

    void Queue(Opcode opcode, std::string_view payload) {
        std::string frame;
        try {
            frame = ClientFrame(opcode, payload);
        } catch (const std::runtime_error& error) {
            return Fail(error.what());
        }
        _backlog += frame.size();
        if (_backlog > kMaxBacklog) return Fail("The server has stopped reading.");
        _outbox.push_back(std::move(frame));
        if (_outbox.size() == 1) WriteNext();
    }

    /// Ends the conversation with a close frame, and gives the server `_closeTimeout` to end the connection.
    void QueueClose(CloseCode code) {
        if (_dropped || _closeQueued) return;
        Queue(CloseFrame, CloseFramePayload(code));
        _closeQueued = true;
        _closeTimer.expires_after(_closeTimeout);
        _closeTimer.async_wait([self = shared_from_this()](error_code error) {
            if (error || self->_dropped) return;
            self->Report(std::nullopt);
            self->Drop();
        });
    }

    void WriteNext() {
        if (_outbox.empty() || _dropped) return;
        OnStream([this](auto& stream) {
            asio::async_write(stream, asio::buffer(_outbox.front()), Then(&ClientWebSocket::Written));
        });
    }

    void Written(std::size_t size) {
        _backlog -= size;
        _outbox.pop_front();
        WriteNext();
    }

    /// Tells the listener how the WebSocket ended, once.
    void Report(std::optional<std::string> error) {
        if (std::exchange(_reported, true)) return;
        // Posted, so that the listener is never entered from inside its own call of Send or Close.
        asio::post(_socket.get_executor(), [ended = _listener.ended, error = std::move(error)] { ended(error); });
    }

    void Fail(const std::string& error) {
        Report(error);
        Drop();
    }

    void Drop() {
        _dropped = true;
        _resolver.cancel();
        _closeTimer.cancel();
        error_code ignored;
        std::ignore = _socket.close(ignored);
    }

    HubAddress _address;
    std::string _rootCertificates;
    std::chrono::steady_clock::duration _closeTimeout;
    Listener _listener;
    tcp::resolver _resolver;
    tcp::socket _socket;
    std::optional<asio::ssl::stream<tcp::socket&>> _tls;
    asio::steady_timer _closeTimer;
    std::string _key;
    std::string _request;
    std::string _input;  ///< Received and not yet taken.
    std::array<char, 16384> _inbox{};
    std::uint64_t _payloadLeft = 0;  ///< Of the data frame under way.
    bool _fragmented = false;        ///< A message goes on in a later frame.
    std::deque<std::string> _outbox;
    std::size_t _backlog = 0;
    bool _open = false;
    bool _closeQueued = false;  ///< Nothing more is sent, and what is received is dropped.
    bool _awaitingEnd = false;  ///< Only the end of the connection is left.
    bool _reported = false;
    bool _dropped = false;
};

}  // namespace

std::weak_ptr<WebSocket> WebSocket::Open(DeliveryQueue& queue, const HubAddress& address,
                                         const std::string& rootCertificates,
                                         std::chrono::steady_clock::duration closeTimeout, Listener listener) {
    const auto socket = std::make_shared<ClientWebSocket>(queue.Context(), address, rootCertificates, closeTimeout,
                                                          std::move(listener));
    socket->Resolve();
    return socket;
}

}  // namespace saltpaw::hub
