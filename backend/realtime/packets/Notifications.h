#pragma once

#include <optional>

#include "backend/realtime/Contracts.h"
#include "backend/support/Multicast.h"

namespace saltpaw::Network::RealTime::Packets {

/// A client method, which the hub calls by the name of the notification's class. It runs on the delivery thread.
template <class Notify>
class NotificationBase {
public:
    using Record = Notify;

    virtual ~NotificationBase() = default;
    virtual void Notification(const std::optional<Notify>& notify) = 0;

    Multicast<const Notify&> OnNotification;
};

/// Passes a live event's state to the EventHandler.
class OnEventState final : public NotificationBase<Shared::EventStateNotify> {
public:
    void Notification(const std::optional<Shared::EventStateNotify>& notify) override;
};

/// Passes a notice to the NoticeHandler.
class OnNotice final : public NotificationBase<Shared::NoticeNotify> {
public:
    void Notification(const std::optional<Shared::NoticeNotify>& notify) override;
};

/// Passes the server's status to OnNotification. For the game to register.
class OnGameStatus final : public NotificationBase<Shared::GameStatusNotify> {
public:
    void Notification(const std::optional<Shared::GameStatusNotify>& notify) override;
};

}  // namespace saltpaw::Network::RealTime::Packets
