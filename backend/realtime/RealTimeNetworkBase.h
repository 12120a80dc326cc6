#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/hub/HubConnection.h"
#include "backend/realtime/Contracts.h"
#include "backend/realtime/HubScheduler.h"
#include "engine/core/Names.h"

namespace saltpaw::Kestrov::Network::RealTime::Integration {

enum class ProtocolTypes { HTTP = 1, HTTPS = 2 };

/// Keeps a connection to a game hub: joins after every connect, and connects afresh when the server closes it. It is
/// made on the main thread, and may then be used from any.
class RealTimeNetworkBase {
public:
    using Action = std::function<void()>;
    using JoinResponse = saltpaw::Network::Shared::JoinResponse;
    using JoinAction = std::function<void(const JoinResponse&)>;

    virtual ~RealTimeNetworkBase();

    /// Closes the present hub and starts connecting a new one. The callbacks are added to those of earlier calls, for
    /// good. The last two run on the delivery thread, the others on the main thread.
    void Connect(Action startConnectedCallback = {}, Action startConnectFailCallback = {},
                 Action reconnectedCallback = {}, Action reconnectFailCallback = {}, Action reconnectingCallback = {},
                 JoinAction joinCompleteCallback = {}, Action preJoinCallback = {}, Action exceptionFailAction = {});

    /// Begins closing the hub; its closing starts no reconnect loop, and a running reconnect loop makes no further
    /// attempt. From now on isConnected says false.
    void Close();
    void CloseOnQuit() { Close(); }

    /// Ends the reconnect loop for good, and closes the hub.
    Pending<> ShutdownAsync();

    /// Sets the address of later hubs from a host with an optional port and path prefix. Anything else throws a
    /// hub::AddressError and changes nothing.
    void UpdateUri(std::string_view url);
    std::optional<hub::HubAddress> Uri() const;

    /// Makes a new, unconnected hub the present one, without closing the last.
    void SetupHub();

    /// The reconnect loop: tries a fresh hub every two seconds of game time until one connects, or until Close,
    /// ShutdownAsync or Connect is called.
    Pending<> InitializeClientAsync();

    /// Registers a notification on the present hub only, under the name of its class.
    template <class Notification>
    void AddNotification(std::shared_ptr<Notification> notification) {
        const auto hub = GameHub();
        if (!hub) throw hub::HubError("There is no hub to add a notification to.");
        Notification& named = *notification;
        hub->template On<typename Notification::Record>(
            TypeName(typeid(named)), [notification](const auto& notify) { notification->Notification(notify); });
    }

    /// True from a connect or reconnect until the hub is lost, fails or closes.
    bool isConnected() const { return isConnect; }
    hub::ConnectionStates ConnectionState() const;
    std::shared_ptr<hub::HubConnection> GameHub() const;
    static std::string OsType() { return "Android"; }
    std::optional<std::string> GetJWT() const;

    // The hub's events. Those of a hub that has been replaced are logged and lead to nothing.
    void OnConnected(hub::HubConnection& hub);
    void OnError(hub::HubConnection& hub, const std::string& errorMessage);
    void OnClosed(hub::HubConnection& hub);
    void OnReconnected(hub::HubConnection& hub);
    void OnReconnecting(hub::HubConnection& hub, const std::string& message);

    std::string Host = "realtime.dev.saltpaw.invalid";
    std::atomic<ProtocolTypes> ProtocolType = ProtocolTypes::HTTPS;
    Multicast<> PacketNotifySubscriptionAction;  ///< Runs for every new hub: the place to call AddNotification.
    Guarded<std::function<std::string()>> GetJWTAction{[] { return std::string(); }};

    /// The options of each new hub. Their reconnect policy makes 30 attempts a second apart; when it gives up, the hub
    /// closes and the reconnect loop takes over.
    Guarded<hub::HubOptions> GameHubOptions;

protected:
    RealTimeNetworkBase();

    virtual std::string _hubPath() const { return {}; }
    virtual void PacketNotifySubscription() {}

private:
    bool IsCurrent(const hub::HubConnection& hub) const;
    /// Whether Close, ShutdownAsync or a later Connect has ended the reconnect loop of `connectCount`.
    bool IsLoopOver(unsigned connectCount) const;
    Pending<> SendJoin(bool reconnect);
    void AnnounceConnection(const hub::HubConnection& hub);
    void FailConnectedStep(const std::string& message);
    void MarkDisconnected();
    void TryToConnect(const Promise<>& finished, unsigned connectCount);

    /// Recursive, because PacketNotifySubscription runs under it and calls back in.
    mutable std::recursive_mutex _mutex;
    std::shared_ptr<hub::HubConnection> _gameHub;
    std::optional<hub::HubAddress> _uri;
    bool _isSelfDisConnected = false;
    bool _startConnected = false;  ///< A connection since the last Connect has been announced.
    bool _shutdownCancellation = false;
    unsigned _connectCount = 0;  ///< Lets a reconnect loop see that a Connect has overtaken it.

    std::atomic<bool> isConnect = false;
    std::atomic<int> failCount = 0;

    Multicast<> _startConnectedCallback;
    Multicast<> _startConnectFailCallback;
    Multicast<> _reconnectedCallback;
    Multicast<> _reconnectFailCallback;
    Multicast<> _reconnectingCallback;
    Multicast<const JoinResponse&> _joinCompleteCallback;
    Multicast<> _preJoinCallback;
    Multicast<> _exceptionFailAction;

    HubScheduler& _scheduler;
};

}  // namespace saltpaw::Kestrov::Network::RealTime::Integration
