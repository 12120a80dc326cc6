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
    WebSocket::CloseCode code = WebSocket::ProtocolError;
};

/// Checks UTF-8 as it arrives in pieces, by the table of RFC 3629: no overlong forms, no surrogates, nothing above
/// U+10FFFF.
class Utf8Check {
public:
    /// `what` names the text in the breach.
    explicit Utf8Check(const char* what) : _what(what) {}

    /// Throws a breach at the first byte that no valid text can contain.
    void Take(std::string_view bytes) {
        for (const auto byte : bytes) {
            const auto c = static_cast<unsigned char>(byte);
            if (_needed > 0) {
                if (c < _lowest || c > _highest) Breach();
                _lowest = 0x80, _highest = 0xBF;
                --_needed;
                _open = _needed > 0 ? _open + 1 : 0;
                continue;
            }
            if (c < 0x80) continue;
            if (c >= 0xC2 && c <= 0xDF) {
                _needed = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                _needed = 2;
                if (c == 0xE0) _lowest = 0xA0;
                if (c == 0xED) _highest = 0x9F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                _needed = 3;
                if (c == 0xF0) _lowest = 0x90;
                if (c == 0xF4) _highest = 0x8F;
            } else {
                Breach();
            }
            _open = 1;
        }
    }

    /// The bytes taken of a character that has not ended yet.
    std::size_t Open() const { return _open; }

    /// Throws a breach if the text stops in the middle of a character.
    void End() {
        if (_needed > 0) Breach();
    }

private:
    [[noreturn]] void Breach() const {
        throw ProtocolBreach{std::string(_what) + " is not UTF-8.", WebSocket::InvalidPayload};
    }

    const char* _what;
    int _needed = 0;
    std::size_t _open = 0;
    unsigned char _lowest = 0x80, _highest = 0xBF;
};

/// Whether a close frame may carry `code`: the codes of RFC 6455 and its registry, and those for libraries and
/// applications; never those that only stand for the lack of a frame.
bool MaySend(int code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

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

/// The reason the server declines the upgrade request; none if it switches protocols. A server that switches but
/// does not open a WebSocket for `key` throws a breach.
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
            throw ProtocolBreach{"its answer grants a " + name.substr(14) + " that was not asked for."};
        }
    }
    if (!upgrade || !connection) throw ProtocolBreach{"its answer does not upgrade to a WebSocket."};
    if (!accepted) throw ProtocolBreach{"its answer does not accept this WebSocket's key."};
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
                                   [self = shared_from_this(), then = Then(&ClientWebSocket::Upgraded)](
                                       error_code error, std::size_t size) {
                                       if (error != asio::error::not_found || self->_dropped) return then(error, size);
                                       self->Breach({"its answer to the upgrade request is longer than " +
                                                     std::to_string(kMaxHandshakeResponse >> 10) + " KiB."});
                                   });
        });
    }

    void Upgraded(std::size_t headerSize) try {
        if (const auto refusal = RefusalOf(std::string_view(_input).substr(0, headerSize), _key)) {
            return Fail(*refusal);
        }
        _input.erase(0, headerSize);
        _open = true;
        _listener.opened();
        Parse();
        ReadMore();
    } catch (const ProtocolBreach& breach) {
        Breach(breach);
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
            Breach(breach);
        }
    }

    /// Fails the connection: once open, with a close frame that says why.
    void Breach(const ProtocolBreach& breach) {
        Report({"The server broke the WebSocket protocol: " + breach.what, true});
        if (!_open) return Drop();
        _awaitingEnd = true;
        QueueClose(breach.code);
    }

    /// Takes what it can of the next frame from the input. False once it needs more.
    bool TakeFrame() {
        if (_payloadLeft > 0) {
            const std::size_t size = std::min<std::uint64_t>(_payloadLeft, _input.size());
            if (size == 0) return false;
            _payloadLeft -= size;
            Deliver(std::string_view(_input).substr(0, size));
            _input.erase(0, size);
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
        if (opcode != Continuation)
            _text = opcode == Text ? std::optional<Utf8Check>(std::in_place, "a text message") : std::nullopt;
        _fragmented = !final;
        _payloadLeft = size;
        _input.erase(0, headerSize);
        if (size == 0) Deliver({});
        return true;
    }

    /// Passes on a piece of a data frame's payload, all of which has been taken from the input. A text message is
    /// passed on a whole character at a time, and a piece in which it stops being UTF-8 fails the connection instead.
    void Deliver(std::string_view piece) {
        const bool messageEnds = _payloadLeft == 0 && !_fragmented;
        std::string text;
        if (_text) {
            _text->Take(piece);
            if (messageEnds) _text->End();
            text = std::exchange(_heldText, {}) + std::string(piece);
            _heldText = text.substr(text.size() - _text->Open());
            text.resize(text.size() - _heldText.size());
            piece = text;
        }
        if (!_closeQueued && !piece.empty()) _listener.received(piece);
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

        // A close frame without a code is as orderly as one with the normal code.
        const int code = payload.empty()
                             ? NormalClosure
                             : static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
        if (!MaySend(code)) throw ProtocolBreach{"a close frame has the code " + std::to_string(code) + "."};
        // The reason is UTF-8 text, as a text message is: one that is not is data inconsistent with its type, not a
        // malformed frame.
        if (payload.size() > 2) {
            Utf8Check reason("the reason of a close frame");
            reason.Take(std::string_view(payload).substr(2));
            reason.End();
        }

        _awaitingEnd = true;
        if (code == NormalClosure) {
            Report({});
        } else {
            Report({"The server closed the WebSocket with code " + std::to_string(code) + "."});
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
            self->Report({});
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
    void Report(Ending ending) {
        if (std::exchange(_reported, true)) return;
        // Posted, so that the listener is never entered from inside its own call of Send or Close.
        asio::post(_socket.get_executor(), [ended = _listener.ended, ending = std::move(ending)] { ended(ending); });
    }

    void Fail(const std::string& error) {
        Report({error});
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
    std::optional<Utf8Check> _text;  ///< Of the text message under way; none for a binary one.
    std::string _heldText;           ///< The start of a character that goes on in a later piece.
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
