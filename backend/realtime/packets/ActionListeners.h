#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/hub/Records.h"
#include "backend/realtime/Contracts.h"
#include "backend/support/Multicast.h"

namespace saltpaw::Network::RealTime::Packets {

class IOnActionMessageReceived {
public:
    virtual ~IOnActionMessageReceived() = default;
    virtual void TryHandle(const Shared::MessageNotify& message) = 0;
};

/// Reads an action message's content and gives it to OnAction, on the delivery thread. A message without content gives
/// a payload at its defaults.
template <class T>
class OnActionMessageReceived : public IOnActionMessageReceived {
public:
    void TryHandle(const Shared::MessageNotify& message) override {
        try {
            OnEvent(DeserializeMessage(message.Contents));
        } catch (...) {  // NOLINT(bugprone-empty-catch)
            // A bad payload or a failing action costs this one message, and nothing more.
        }
    }

    static T DeserializeMessage(std::string_view contents) {
        return hub::DecodeJson<Shared::ActionMessage<T>>(contents).value().Content;
    }

    void OnEvent(const T& content) const { OnAction(content); }

    Multicast<const T&> OnAction;

protected:
    OnActionMessageReceived() = default;
};

struct NonContentMessage {
    static void Members(auto&, auto) {}
};

struct KickoutAccountStateChangeContents {
    static void Members(auto& self, auto visit) { visit("Type", self.Type); }

    std::int32_t Type = 0;
};

struct KickoutMaintenanceBreakContents {
    static void Members(auto& self, auto visit) {
        visit("message", self.message);
        visit("endDateTime", self.endDateTime);
    }

    std::string message;
    DateTimeOffset endDateTime;
};

// The server's action texts are matched against these class names.
class GameContentBlockStateInfo final : public OnActionMessageReceived<::GameSystem::GameContentBlockStateInfo> {};
class OnAccountStateChange final : public OnActionMessageReceived<KickoutAccountStateChangeContents> {};
class OnKickoutDuplicateLogin final : public OnActionMessageReceived<NonContentMessage> {};
class OnKickoutMaintenanceBreak final : public OnActionMessageReceived<KickoutMaintenanceBreakContents> {};
class OnKickoutVersionUpdate final : public OnActionMessageReceived<NonContentMessage> {};

}  // namespace saltpaw::Network::RealTime::Packets
