/*
 * Drives a hub connection as a state machine whose steps run one at a time on the delivery thread,
 * to which the public methods post their work. An opened socket sends a handshake, and the
 * server's answer makes the hub Connected; incoming bytes pass through the frame reader to Handle.
 * Failures lead to Lost, which retries an established connection while the policy allows it, or to
 * End, which closes for good. Dropping a socket raises the epoch, and timers set under an older
 * epoch then do nothing.
 */
#include "backend/hub/HubConnection.h"

#include <utility>

#include "backend/hub/WebSocket.h"
#include "engine/app/Log.h"

namespace saltpaw::hub {
namespace {

using enum ConnectionStates;

std::exception_ptr Failure(const std::string& reason) {
    return std::make_exception_ptr(HubError(reason));
}

}  // namespace

HubConnection::HubConnection(std::shared_ptr<DeliveryQueue> queue, std::optional<HubAddress> address,
                             HubOptions options)
    : _queue(std::move(queue)), _address(std::move(address)), _options(std::move(options)) {}

Pending<> HubConnection::ConnectAsync() {
    const Promise<> connected;
    _queue->Post([this, self = shared_from_this(), connected] {
        // A hub starts only once; even a closed one is refused.
        if (_state != Initial) return connected.Reject(Failure("The hub has been started or closed before."));
        _state = Connecting;
        // Stored before anything can fail, because End rejects the promise through this field.
        _connecting = connected;
        if (!_address) return End("The hub has no address.");
        OpenSocket();
    });
    return connected.Result();
}

Pending<> HubConnection::CloseAsync() {
    const Promise<> closed;
    _queue->Post([this, self = shared_from_this(), closed] {
        if (_state == Closed) return closed.Resolve();
        // Calls made while the hub is closing join the list, and End resolves them together.
        _closing.push_back(closed);
        if (_state != Closing) BeginClose();
    });
    return closed.Result();
}

Pending<HubConnection::Answer> HubConnection::Invoke(std::string method, ValueWriter argument) {
    const Promise<Answer> answer;
    _queue->Post([this, self = shared_from_this(), answer, method = std::move(method), argument = std::move(argument)] {
        if (_state != Connected) return answer.Reject(Failure("The hub is not connected."));
        const std::string id = std::to_string(++_lastInvocationId);
        // Registered before sending, so that the completion finds its promise by id.
        _invocations.emplace(id, answer);
        Send(EncodeInvocation(id, method, argument));
    });
    return answer.Result();
}

void HubConnection::OpenSocket() {
    // A fresh reader keeps half a frame from the last socket from being joined to the first bytes
    // of this one.
    _reader = FrameReader();
    const auto self = shared_from_this();
    // The listener holds the hub strongly while the hub holds the socket weakly, so the two do not
    // keep each other alive in a cycle.
    WebSocket::Listener listener{
        .opened = [self] { self->Send(EncodeHandshake()); },
        .received = [self](std::string_view bytes) { self->Receive(bytes); },
        .ended =
            [self, epoch = _epoch](const WebSocket::Ending& ending) {
                if (self->_epoch == epoch) self->SocketEnded(ending);
            },
    };
    _socket =
        WebSocket::Open(*_queue, *_address, _options.rootCertificates, _options.closeTimeout, std::move(listener));
    // The limit covers the handshake too, since the state changes only in Established.
    After(_options.connectTimeout, [](HubConnection& hub) {
        if (hub._state == Connecting || hub._state == Reconnecting) hub.Lost("Connecting to the hub timed out.");
    });
}

void HubConnection::BeginClose() {
    const auto socket = _socket.lock();
    // Without a live connection there is no one to send a close message to, so the hub ends at
    // once.
    if (_state != Connected || !socket) return End(std::nullopt);
    _state = Closing;
    socket->Send(EncodeClose());
    socket->Close();
    // Ends the hub even if the server never reacts to the close.
    After(_options.closeTimeout, [](HubConnection& hub) { hub.End(std::nullopt); });
}

void HubConnection::Send(std::string bytes) {
    if (const auto socket = _socket.lock()) socket->Send(std::move(bytes));
}

void HubConnection::Receive(std::string_view bytes) {
    if (_state == Closing) return;
    _reader.Append(bytes);
    try {
        // Handling a message may drop the socket. The epoch then differs, and the loop leaves the
        // old socket's remaining frames alone.
        for (const unsigned epoch = _epoch; _epoch == epoch;) {
            const auto message = _reader.Next();
            if (!message) return;
            _lastHeard = Clock::now();
            Log::Guarded([&] { Handle(*message); });
        }
    } catch (const FormatError& breach) {
        End(breach.what(), WebSocket::ProtocolError);
    }
}

void HubConnection::Handle(const HubMessage& message) {
    switch (message.type) {
        case HubMessage::Type::Handshake: return message.error ? Lost(*message.error) : Established();
        case HubMessage::Type::Invocation: return CallClientMethod(message);
        case HubMessage::Type::Completion: return Complete(message);
        case HubMessage::Type::Close:
            return message.allowReconnect ? Lost(message.error.value_or("The server closed the connection."))
                                          : End(message.error);
        case HubMessage::Type::Ping: return;
    }
}

void HubConnection::Established() {
    // The previous state tells a regained connection from a first one. Only the first has a
    // promise waiting in _connecting, so the other must return before it is used.
    const bool again = _state.exchange(Connected) == Reconnecting;
    _reconnectAttempt = 0;
    After(_options.pingInterval, &HubConnection::Ping);
    WatchServer();
    if (again) return OnReconnected(*this);
    Log::Guarded([this] { std::exchange(_connecting, std::nullopt)->Resolve(); });
    OnConnected(*this);
}

void HubConnection::CallClientMethod(const HubMessage& invocation) {
    // The loop walks a copy, so a method may change the registrations while it runs.
    const auto methods = _methods.Get();
    const auto [first, last] = methods.equal_range(invocation.target);
    bool handled = false;
    Log::Guarded([&] {
        for (auto method = first; method != last; ++method) method->second(ListElement(*invocation.payload, 0));
        // Reached only if no method threw, so both a failing method and an unknown target are
        // answered with an error. An invocation without an id gets no answer.
        handled = first != last;
    });
    if (const auto& id = invocation.invocationId) {
        Send(handled ? EncodeCompletion(*id) : EncodeFailedCompletion(*id, "The client could not run the method."));
    }
}

void HubConnection::Complete(const HubMessage& completion) {
    // Taking the entry out first means that a promise is settled once; a repeated or unknown id is
    // ignored.
    const auto waiting = _invocations.extract(*completion.invocationId);
    if (!waiting) return;
    if (completion.error) return waiting.mapped().Reject(Failure(*completion.error));
    waiting.mapped().Resolve(completion.payload);
}

void HubConnection::Ping() {
    Send(EncodePing());
    // The chain of pings ends when the epoch rises, so a regained connection starts its own
    // without doubling it.
    After(_options.pingInterval, &HubConnection::Ping);
}

void HubConnection::WatchServer() {
    // Closing does not raise the epoch until End, so this timer may still fire in that state.
    if (_state != Connected) return;
    // With a timeout of 30 s and a last message 12 s ago, the next look is in 18 s. This way
    // messages need not reset a timer.
    const auto patience = _lastHeard + _options.serverTimeout - Clock::now();
    if (patience <= Clock::duration::zero()) return Lost("The server has been silent for too long.");
    After(patience, &HubConnection::WatchServer);
}

void HubConnection::SocketEnded(const WebSocket::Ending& ending) {
    if (_state == Closing || (_state == Connected && !ending.error)) return End(std::nullopt);
    // Another attempt would meet the same server.
    if (ending.breach) return End(ending.error);
    Lost(ending.error.value_or("The server closed the connection during the handshake."));
}

void HubConnection::Lost(const std::string& reason) {
    const auto& policy = _options.reconnectPolicy;
    // With delays of 0 s and 2 s, the first loss waits 0 s, the second 2 s, and the third finds
    // none. An empty entry stops the retries as the end of the list does.
    const auto delay = _reconnectAttempt < policy.size() ? policy[_reconnectAttempt] : std::nullopt;
    if (_state == Connecting) return End(reason);
    if (!delay) {
        Log::Info("The hub stops reconnecting: {}", reason);
        return End(std::nullopt);
    }

    ++_reconnectAttempt;
    // Must come before After, which notes the current epoch; the other way round, the raised epoch
    // would cancel the retry.
    DropSocket();
    // After holds the hub only weakly, so the captured pointer keeps it alive until the retry.
    After(*delay, [keepAlive = shared_from_this()](HubConnection& hub) { hub.OpenSocket(); });
    // Further failures while reconnecting schedule another attempt but do not raise the event
    // again.
    if (_state.exchange(Reconnecting) == Reconnecting) return;
    FailInvocations(reason);
    Log::Guarded([&] { OnReconnecting(*this, reason); });
}

void HubConnection::End(const std::optional<std::string>& error, WebSocket::CloseCode closeCode) {
    DropSocket(closeCode);
    // Set before the events and promises below, so that the code they run finds the hub closed.
    _state = Closed;
    const std::string reason = error.value_or("The hub was closed.");
    FailInvocations(reason);
    Log::Guarded([&] { error ? OnError(*this, *error) : OnClosed(*this); });
    if (const auto connecting = std::exchange(_connecting, std::nullopt)) {
        Log::Guarded([&] { connecting->Reject(Failure(reason)); });
    }
    for (const auto& closed : std::exchange(_closing, {})) Log::Guarded([&] { closed.Resolve(); });
}

void HubConnection::DropSocket(WebSocket::CloseCode closeCode) {
    // Raised before the socket closes, so that the ending it reports is ignored.
    ++_epoch;
    if (const auto socket = std::exchange(_socket, {}).lock()) socket->Close(closeCode);
}

void HubConnection::FailInvocations(const std::string& reason) {
    // The map is emptied before the first rejection, so nothing that a rejection sets off can
    // disturb the loop.
    for (const auto& [id, answer] : std::exchange(_invocations, {}))
        Log::Guarded([&] { answer.Reject(Failure(reason)); });
}

void HubConnection::After(Clock::duration delay, std::function<void(HubConnection&)> step) {
    _queue->After(delay, [weak = weak_from_this(), epoch = _epoch, step = std::move(step)] {
        if (const auto hub = weak.lock(); hub && hub->_epoch == epoch) step(*hub);
    });
}

}  // namespace saltpaw::hub
