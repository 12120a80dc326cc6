#include "backend/hub/WebSocket.h"

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

namespace saltpaw::hub {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t kMaxBacklog = 4 << 20;

/// TCP with or without TLS as one stream type. With its handlers type-erased too, the WebSocket and the TLS machinery
/// are each compiled once, which saves more than half of this file's build time.
class Wire {
public:
    using executor_type = tcp::socket::executor_type;

    explicit Wire(asio::io_context& context) : socket(context) {}

    executor_type get_executor() { return socket.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        const auto buffer = FirstOf<asio::mutable_buffer>(buffers);
        Transferred done = Erase(std::forward<Handler>(handler));
        tls ? tls->async_read_some(buffer, std::move(done)) : socket.async_read_some(buffer, std::move(done));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        const auto buffer = FirstOf<asio::const_buffer>(buffers);
        Transferred done = Erase(std::forward<Handler>(handler));
        tls ? tls->async_write_some(buffer, std::move(done)) : socket.async_write_some(buffer, std::move(done));
    }

    void Close() {
        error_code ignored;
        std::ignore = socket.close(ignored);
    }

    // Beast finds these two by their names. The closing handshake has said all there is to say, so TLS adds none.
    friend void beast_close_socket(Wire& wire) { wire.Close(); }

    template <class Handler>
    friend void async_teardown(beast::role_type, Wire& wire, Handler&& handler) {
        wire.Close();
        asio::post(wire.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), error_code{}));
    }

    tcp::socket socket;
    std::optional<asio::ssl::stream<tcp::socket&>> tls;

private:
    using Transferred = std::function<void(error_code, std::size_t)>;

    template <class Handler>
    static Transferred Erase(Handler&& handler) {
        return [kept = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](
                   error_code error, std::size_t size) { (*kept)(error, size); };
    }

    template <class Buffer, class Buffers>
    static Buffer FirstOf(const Buffers& buffers) {
        for (const Buffer buffer : beast::buffers_range_ref(buffers)) {
            if (buffer.size() != 0) return buffer;
        }
        return {};
    }
};

class BeastWebSocket final : public WebSocket, public std::enable_shared_from_this<BeastWebSocket> {
public:
    BeastWebSocket(asio::io_context& context, HubAddress address, std::string rootCertificates, Listener listener)
        : _address(std::move(address)),
          _rootCertificates(std::move(rootCertificates)),
          _listener(std::move(listener)),
          _resolver(context),
          _stream(context) {}

    void Resolve() {
        _resolver.async_resolve(_address.host, std::to_string(_address.port), Then(&BeastWebSocket::Connect));
    }

    void Send(std::string message) override {
        if (_ended || _closing) return;
        _backlog += sizeof(std::string) + message.size();
        if (_backlog > kMaxBacklog) return End("The server has stopped reading.");
        _outbox.push_back(std::move(message));
        if (_outbox.size() == 1) WriteNext();
    }

    void Close() override {
        if (_ended || std::exchange(_closing, true)) return;
        if (_outbox.empty()) WriteNext();
    }

    void Abort() override {
        _ended = true;
        _resolver.cancel();
        _stream.next_layer().Close();
    }

private:
    /// A completion handler that keeps the socket alive, ends it on an error, and otherwise goes on with `step`.
    template <class... Results>
    std::function<void(error_code, Results...)> Then(void (BeastWebSocket::*step)(Results...)) {
        return [self = shared_from_this(), step](error_code error, Results... results) {
            if (self->_ended) return;
            if (error) return self->Fail(error);
            (*self.*step)(std::move(results)...);
        };
    }

    void Connect(tcp::resolver::results_type endpoints) {
        asio::async_connect(_stream.next_layer().socket, endpoints, Then(&BeastWebSocket::Secure));
    }

    void Secure(tcp::endpoint) {
        Wire& wire = _stream.next_layer();
        error_code error;
        std::ignore = wire.socket.set_option(tcp::no_delay(true), error);
        if (!_address.secure) return Upgrade();

        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        if (_rootCertificates.empty()) {
            std::ignore = context.set_default_verify_paths(error);
        } else {
            std::ignore = context.add_certificate_authority(asio::buffer(_rootCertificates), error);
        }
        if (error) return Fail(error);

        auto& tls = wire.tls.emplace(wire.socket, context);
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(_address.host));
        error_code notAnIpAddress;
        asio::ip::make_address(_address.host, notAnIpAddress);
        if (notAnIpAddress) SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str());
        tls.async_handshake(asio::ssl::stream_base::client, Then(&BeastWebSocket::Upgrade));
    }

    void Upgrade() { _stream.async_handshake(_address.authority, _address.path, Then(&BeastWebSocket::Opened)); }

    void Opened() {
        _stream.binary(true);
        _stream.auto_fragment(false);
        ReadMore();
        _listener.opened();
    }

    void ReadMore() { _stream.async_read_some(asio::buffer(_inbox), Then(&BeastWebSocket::Received)); }

    void Received(std::size_t size) {
        _listener.received({_inbox.data(), size});
        if (!_ended && !_closing) ReadMore();
    }

    void WriteNext() {
        if (!_outbox.empty()) {
            _stream.async_write(asio::buffer(_outbox.front()), Then(&BeastWebSocket::Written));
        } else if (_closing) {
            _stream.async_close(websocket::close_code::normal, Then(&BeastWebSocket::Closed));
        }
    }

    void Written(std::size_t) {
        _backlog -= sizeof(std::string) + _outbox.front().size();
        _outbox.pop_front();
        WriteNext();
    }

    void Closed() { End(std::nullopt); }

    void Fail(error_code error) {
        if (error != websocket::error::closed) return End(error.message());
        const auto code = _stream.reason().code;
        if (code == websocket::close_code::normal || code == websocket::close_code::none) return Closed();
        End("The server closed the WebSocket with code " + std::to_string(code) + ".");
    }

    void End(std::optional<std::string> error) {
        Abort();
        // Posted, so that the listener is never entered from inside its own call of Send.
        asio::post(_stream.get_executor(), [ended = _listener.ended, error = std::move(error)] { ended(error); });
    }

    HubAddress _address;
    std::string _rootCertificates;
    Listener _listener;
    tcp::resolver _resolver;
    websocket::stream<Wire, false> _stream;
    std::array<char, 16384> _inbox{};
    std::deque<std::string> _outbox;
    std::size_t _backlog = 0;
    bool _closing = false;
    bool _ended = false;
};

}  // namespace

std::weak_ptr<WebSocket> WebSocket::Open(DeliveryQueue& queue, const HubAddress& address,
                                         const std::string& rootCertificates, Listener listener) {
    const auto socket =
        std::make_shared<BeastWebSocket>(queue.Context(), address, rootCertificates, std::move(listener));
    socket->Resolve();
    return socket;
}

}  // namespace saltpaw::hub
