/*
 * Drives the life of a hub connection. Connect closes the old hub, builds a new one and starts it;
 * once connected, the hub gets a join, and only after that succeeds are the connected callbacks
 * queued for the main thread. When the server closes the hub, a loop tries fresh hubs until one
 * connects or the loop is called off. Hub events, the loop and callers may run on different
 * threads, so one recursive mutex guards the hub pointer and the state that decides whether to go
 * on, and an event is dropped unless its hub is still the present one.
 */
#include "backend/realtime/RealTimeNetworkBase.h"

#include "backend/realtime/packets/Join.h"
#include "backend/realtime/updaters/EventHandler.h"
#include "backend/realtime/updaters/NoticeHandler.h"
#include "backend/support/MainThreadDispatcher.h"
#include "engine/app/Log.h"

namespace saltpaw::Kestrov::Network::RealTime::Integration {
namespace {

constexpr int kReconnectAttempts = 30;
constexpr std::chrono::seconds kReconnectDelay{1};
constexpr int kFailuresPerExceptionAction = 10;
constexpr double kSecondsBeforeClosingAfterFailure = 1;
constexpr double kSecondsBetweenConnects = 2;

hub::HubOptions DefaultHubOptions() {
    hub::HubOptions options;
    options.reconnectPolicy.assign(kReconnectAttempts, kReconnectDelay);
    options.reconnectPolicy.emplace_back();
    return options;
}

/// The text of what `step` throws; none if it returns.
std::optional<std::string> FailureOf(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An unknown error occurred.";
    }
}

}  // namespace

RealTimeNetworkBase::RealTimeNetworkBase() : GameHubOptions(DefaultHubOptions()), _scheduler(PerApp<HubScheduler>()) {
    // Notifications reach these from the delivery thread, where they could not be made.
    saltpaw::Network::Logic::EventHandler::Instance();
    saltpaw::Network::Logic::NoticeHandler::Instance();

    // Added before Connect can add a caller's callback, these keep isConnect in step with
    // whichever list is run.
    for (auto* list : {&_startConnectedCallback, &_reconnectedCallback}) *list += [this] { isConnect = true; };
    for (auto* list :
         {&_startConnectFailCallback, &_reconnectFailCallback, &_reconnectingCallback, &_exceptionFailAction}) {
        *list += [this] { isConnect = false; };
    }
}

RealTimeNetworkBase::~RealTimeNetworkBase() {
    // Work on the delivery thread captures this object, so the thread is stopped before any member
    // is destroyed.
    _scheduler.Stop();
}

void RealTimeNetworkBase::Connect(Action startConnectedCallback, Action startConnectFailCallback,
                                  Action reconnectedCallback, Action reconnectFailCallback, Action reconnectingCallback,
                                  JoinAction joinCompleteCallback, Action preJoinCallback, Action exceptionFailAction) {
    const std::lock_guard lock(_mutex);
    Close();
    // Close has set _isSelfDisConnected, but this method clears it again at its end. The count
    // keeps an older loop stopped after that: one begun at count 1 finds 2 and quits.
    ++_connectCount;
    SetupHub();
    _startConnected = false;
    _startConnectedCallback += std::move(startConnectedCallback);
    _startConnectFailCallback += std::move(startConnectFailCallback);
    _reconnectedCallback += std::move(reconnectedCallback);
    _reconnectFailCallback += std::move(reconnectFailCallback);
    _reconnectingCallback += std::move(reconnectingCallback);
    _joinCompleteCallback += std::move(joinCompleteCallback);
    _preJoinCallback += std::move(preJoinCallback);
    _exceptionFailAction += std::move(exceptionFailAction);
    _gameHub->ConnectAsync();
    // Cleared only now, but before the lock is released, so a hub event on another thread cannot
    // see it still set and skip the announcement.
    _isSelfDisConnected = false;
}

void RealTimeNetworkBase::Close() {
    const std::lock_guard lock(_mutex);
    // Set before the hub closes, so that OnClosed, which ends in InitializeClientAsync, returns
    // there without starting a loop.
    _isSelfDisConnected = true;
    MarkDisconnected();
    if (_gameHub) _gameHub->CloseAsync();
}

Pending<> RealTimeNetworkBase::ShutdownAsync() {
    const std::lock_guard lock(_mutex);
    // Nothing sets this back, so even a later Connect leaves the loop disabled.
    _shutdownCancellation = true;
    return _gameHub ? _gameHub->CloseAsync() : Pending<>::Ready();
}

void RealTimeNetworkBase::UpdateUri(std::string_view url) {
    const std::string scheme = ProtocolType == ProtocolTypes::HTTP ? "http" : "https";
    // Parsed before the lock and the assignment, so a throw leaves the old address. Every protocol
    // value but HTTP gives https.
    auto uri = hub::HubAddress::Parse(scheme + "://" + std::string(url) + "/" + _hubPath());
    const std::lock_guard lock(_mutex);
    _uri = std::move(uri);
}

std::optional<hub::HubAddress> RealTimeNetworkBase::Uri() const {
    const std::lock_guard lock(_mutex);
    return _uri;
}

void RealTimeNetworkBase::SetupHub() {
    const std::lock_guard lock(_mutex);
    _gameHub = std::make_shared<hub::HubConnection>(_scheduler.Queue(), _uri, GameHubOptions.Get());
    _gameHub->OnConnected += std::bind_front(&RealTimeNetworkBase::OnConnected, this);
    _gameHub->OnError += std::bind_front(&RealTimeNetworkBase::OnError, this);
    _gameHub->OnClosed += std::bind_front(&RealTimeNetworkBase::OnClosed, this);
    _gameHub->OnReconnected += std::bind_front(&RealTimeNetworkBase::OnReconnected, this);
    _gameHub->OnReconnecting += std::bind_front(&RealTimeNetworkBase::OnReconnecting, this);
    // Comes last because notifications are registered on the hub that _gameHub now holds.
    PacketNotifySubscription();
}

Pending<> RealTimeNetworkBase::InitializeClientAsync() {
    const std::lock_guard lock(_mutex);
    if (_isSelfDisConnected) return Pending<>::Ready();
    const Promise<> finished;
    TryToConnect(finished, _connectCount);
    // Resolves both when a hub connects and when the loop is called off, so a waiter must check
    // the state itself.
    return finished.Result();
}

void RealTimeNetworkBase::TryToConnect(const Promise<>& finished, unsigned connectCount) {
    const auto retry = [this, finished, connectCount](const std::string& failure) {
        // An attempt that a close or a shutdown cut short failed as it was asked to: there is nothing to report.
        if (IsLoopOver(connectCount)) return finished.Resolve();
        Log::Error("{}", failure);
        Log::Info("Failed to connect to the server. Retry after 2 seconds...");
        _scheduler.AfterGameTime(kSecondsBetweenConnects, [=, this] { TryToConnect(finished, connectCount); });
    };

    const std::lock_guard lock(_mutex);
    // Checked under the same lock that covers SetupHub; otherwise a Connect could slip in between
    // and have its new hub replaced by this loop's.
    if (IsLoopOver(connectCount)) return finished.Resolve();
    Log::Info("Connecting to the server...");
    if (const auto failure = FailureOf([this] { SetupHub(); })) return retry(*failure);
    _gameHub->ConnectAsync().Then([finished, retry](const Pending<>& connected) {
        if (const auto failure = FailureOf([&] { connected.Get(); })) return retry(*failure);
        Log::Info("Connection is established.");
        finished.Resolve();
    });
}

hub::ConnectionStates RealTimeNetworkBase::ConnectionState() const {
    const auto hub = GameHub();
    return hub ? hub->State() : hub::ConnectionStates::Initial;
}

std::shared_ptr<hub::HubConnection> RealTimeNetworkBase::GameHub() const {
    const std::lock_guard lock(_mutex);
    return _gameHub;
}

std::optional<std::string> RealTimeNetworkBase::GetJWT() const {
    const auto action = GetJWTAction.Get();
    return action ? std::optional(action()) : std::nullopt;
}

void RealTimeNetworkBase::OnConnected(hub::HubConnection& hub) {
    Log::Info("OnConnected");
    std::unique_lock lock(_mutex);
    if (!IsCurrent(hub)) return;
    const bool reconnect = _startConnected;
    // Released first, because sending the join runs the caller's pre-join callbacks, which should
    // not hold up other threads.
    lock.unlock();

    // The weak pointer does not keep the hub alive while the join is under way; one that is gone
    // is not announced. A failed join throws from Get, which skips the announcement.
    SendJoin(reconnect).Then([this, joined = hub.weak_from_this()](const Pending<>& sent) {
        const auto failure = FailureOf([&] {
            sent.Get();
            if (const auto alive = joined.lock()) AnnounceConnection(*alive);
        });
        if (failure) FailConnectedStep(*failure);
    });
}

void RealTimeNetworkBase::AnnounceConnection(const hub::HubConnection& hub) {
    const std::lock_guard lock(_mutex);
    // A hub closed while it joined is not announced: it would say connected once the close has said otherwise.
    if (!IsCurrent(hub) || _isSelfDisConnected) return;
    // The first announcement after a Connect runs the start list and sets _startConnected; a hub
    // that the loop makes later then runs the reconnected list.
    MainThreadDispatcher::Enqueue((_startConnected ? _reconnectedCallback : _startConnectedCallback).Snapshot());
    _startConnected = true;
}

void RealTimeNetworkBase::FailConnectedStep(const std::string& message) {
    // Failures one to nine only add to the count; the tenth resets it to zero and runs the
    // exception callbacks. Successful joins in between do not reset it.
    if (++failCount >= kFailuresPerExceptionAction) {
        failCount = 0;
        Log::Guarded(_exceptionFailAction.Snapshot());
    }
    Log::Info("{}", message);
    _scheduler.AfterGameTime(kSecondsBeforeClosingAfterFailure, [this] { Close(); });
}

void RealTimeNetworkBase::OnError(hub::HubConnection& hub, const std::string& errorMessage) {
    Log::Info("OnError");
    Log::Info("{}", errorMessage);
    const std::lock_guard lock(_mutex);
    if (!IsCurrent(hub)) return;
    MainThreadDispatcher::Enqueue((_startConnected ? _reconnectFailCallback : _startConnectFailCallback).Snapshot());
}

void RealTimeNetworkBase::OnClosed(hub::HubConnection& hub) {
    Log::Info("disconnected from the server.");
    const std::lock_guard lock(_mutex);
    if (!IsCurrent(hub)) return;
    MarkDisconnected();
    // After Close this returns at once; when the server ended the connection it starts the loop,
    // which carries on without anyone holding the result.
    InitializeClientAsync();
}

void RealTimeNetworkBase::OnReconnected(hub::HubConnection& hub) {
    Log::Info("서버에 다시 연결 되었습니다.");
    if (!IsCurrent(hub)) return;
    MainThreadDispatcher::Enqueue([this] { _reconnectedCallback(); });
    // Unlike OnConnected, this method queues the callbacks without waiting for the join, and a
    // failed join neither counts towards the ten nor closes the hub.
    SendJoin(true).Then([](const Pending<>& sent) { Log::Guarded([&] { sent.Get(); }); });
}

void RealTimeNetworkBase::OnReconnecting(hub::HubConnection& hub, const std::string& message) {
    Log::Info("서버에 다시 연결 중입니다.");
    Log::Info("{}", message);
    if (IsCurrent(hub)) MainThreadDispatcher::Enqueue([this] { _reconnectingCallback(); });
}

void RealTimeNetworkBase::MarkDisconnected() {
    // At once, and again behind the callbacks already queued for the main thread, which may say connected. Without a
    // dispatcher there are none.
    isConnect = false;
    std::ignore = FailureOf([this] { MainThreadDispatcher::Enqueue([this] { isConnect = false; }); });
}

bool RealTimeNetworkBase::IsLoopOver(unsigned connectCount) const {
    const std::lock_guard lock(_mutex);
    return _shutdownCancellation || _isSelfDisConnected || connectCount != _connectCount;
}

bool RealTimeNetworkBase::IsCurrent(const hub::HubConnection& hub) const {
    return GameHub().get() == &hub;
}

Pending<> RealTimeNetworkBase::SendJoin(bool reconnect) {
    // Snapshots fix the callbacks for this join; those added later wait for the next one.
    const auto join = std::make_shared<saltpaw::Network::RealTime::Packets::Join>(_preJoinCallback.Snapshot());
    return join->Send(reconnect, _joinCompleteCallback.Snapshot());
}

}  // namespace saltpaw::Kestrov::Network::RealTime::Integration
