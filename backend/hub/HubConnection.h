#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/hub/DeliveryThread.h"
#include "backend/hub/HubAddress.h"
#include "backend/hub/HubProtocol.h"
#include "backend/hub/WebSocket.h"
#include "backend/support/Guarded.h"
#include "backend/support/Multicast.h"
#include "backend/support/Pending.h"

namespace saltpaw::hub {

/// A failed connect or invocation.
class HubError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ConnectionStates { Initial, Connecting, Connected, Reconnecting, Closing, Closed };

struct HubOptions {
    using Duration = std::chrono::milliseconds;

    /// The wait before each automatic reconnect attempt. An empty slot, or the table's end, gives up.
    std::vector<std::optional<Duration>> reconnectPolicy;
    Duration connectTimeout = std::chrono::seconds(15);  ///< From the name look-up to the handshake's answer.
    Duration pingInterval = std::chrono::seconds(15);
    Duration serverTimeout = std::chrono::seconds(30);  ///< A server silent for this long counts as lost.
    Duration closeTimeout = std::chrono::seconds(2);
    std::string rootCertificates;  ///< PEM. Empty trusts the system's authorities.
};

/// One connection to a SignalR hub, straight over a WebSocket with no negotiation. Its operations may be called on any
/// thread; its events, client methods and continuations run on its delivery thread. Hold it in a shared_ptr.
///
/// A hub connects once, and ends with exactly one of two events. OnClosed follows an orderly close by either side, and
/// a lost connection that the reconnect policy gives up on, so that whoever holds the hub may start afresh. OnError
/// follows a failed first connect, a breach of the protocol, and a server that closes with an error and forbids
/// reconnecting. However it ends, the hub finishes the WebSocket's closing handshake when the socket is still open.
class HubConnection final : public std::enable_shared_from_this<HubConnection> {
public:
    /// A hub without an address fails to connect.
    HubConnection(std::shared_ptr<DeliveryQueue> queue, std::optional<HubAddress> address, HubOptions options);

    ConnectionStates State() const { return _state; }
    const HubOptions& Options() const { return _options; }

    /// Completes after the handshake, just before OnConnected. Nobody has to wait for the result.
    Pending<> ConnectAsync();

    /// Completes after OnClosed, or at once if the hub has ended already.
    Pending<> CloseAsync();

    /// Registers a client method of one argument, which is none when the server sent nil.
    template <class Argument>
    void On(const std::string& method, std::function<void(const std::optional<Argument>&)> handler) {
        _methods.Edit([&](auto& methods) {
            methods.emplace(method, [handler](const InValue& value) { handler(Decode<Argument>(value)); });
        });
    }

    /// Invokes a hub method. It fails if the hub is not connected, or loses its connection before the answer.
    template <class Result, class Argument>
    Pending<std::optional<Result>> InvokeAsync(std::string method, Argument argument) {
        return Invoke(std::move(method), [argument](OutValue& out) { WriteValue(out, argument); })
            .Map([](const Pending<Answer>& answer) { return Decode<Result>(*answer.Get()); });
    }

    Multicast<HubConnection&> OnConnected;
    Multicast<HubConnection&, const std::string&> OnError;
    Multicast<HubConnection&> OnClosed;
    Multicast<HubConnection&> OnReconnected;
    Multicast<HubConnection&, const std::string&> OnReconnecting;  ///< Once for each outage, not for each attempt.

private:
    using Answer = std::shared_ptr<const InValue>;
    using Clock = std::chrono::steady_clock;

    Pending<Answer> Invoke(std::string method, ValueWriter argument);

    void OpenSocket();
    void BeginClose();
    void Send(std::string bytes);
    void Receive(std::string_view bytes);
    void Handle(const HubMessage& message);
    void Established();
    void CallClientMethod(const HubMessage& invocation);
    void Complete(const HubMessage& completion);
    void Ping();
    void WatchServer();

    void SocketEnded(const WebSocket::Ending& ending);
    void Lost(const std::string& reason);
    void End(const std::optional<std::string>& error, WebSocket::CloseCode closeCode = WebSocket::NormalClosure);
    void DropSocket(WebSocket::CloseCode closeCode = WebSocket::NormalClosure);
    void FailInvocations(const std::string& reason);

    /// Runs `step` after `delay`, unless the present socket has been dropped by then.
    void After(Clock::duration delay, std::function<void(HubConnection&)> step);

    const std::shared_ptr<DeliveryQueue> _queue;
    const std::optional<HubAddress> _address;
    const HubOptions _options;
    std::atomic<ConnectionStates> _state = ConnectionStates::Initial;
    Guarded<std::multimap<std::string, std::function<void(const InValue&)>>> _methods;

    // The rest belongs to the delivery thread.
    std::weak_ptr<WebSocket> _socket;
    unsigned _epoch = 0;  ///< Counts dropped sockets, so that their timers and callbacks can tell they are stale.
    FrameReader _reader;
    Clock::time_point _lastHeard;
    std::size_t _reconnectAttempt = 0;
    std::uint64_t _lastInvocationId = 0;
    std::map<std::string, Promise<Answer>> _invocations;
    std::optional<Promise<>> _connecting;
    std::vector<Promise<>> _closing;
};

}  // namespace saltpaw::hub
