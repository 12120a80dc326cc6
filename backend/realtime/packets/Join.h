#pragma once

#include "backend/realtime/packets/PacketBase.h"

namespace saltpaw::Network::RealTime::Packets {

/// Presents the login token to the game hub after every connection, and passes on the events and notices it answers.
class Join final : public PacketBase<Shared::JoinRequest, Shared::JoinResponse> {
public:
    using Callback = std::function<void(const Shared::JoinResponse&)>;

    explicit Join(std::function<void()> preJoinAction) : PreJoinAction(std::move(preJoinAction)) {}

    /// Does nothing without a token. The callback runs on the main thread, after a successful answer only, and before
    /// its events and notices reach their updaters. A reconnect skips the notices.
    Pending<> Send(bool reconnect, Callback joinCompleteCallback);

    std::function<void()> PreJoinAction;
};

}  // namespace saltpaw::Network::RealTime::Packets
