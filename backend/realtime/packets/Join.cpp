/*
 * Sends the join request and applies its answer. The answer is handed to the main thread, where
 * event states and notices go to their updaters before the completion callback runs.
 */
#include "backend/realtime/packets/Join.h"

#include "backend/realtime/RealTimeNetworkHandler.h"
#include "backend/realtime/updaters/EventHandler.h"
#include "backend/realtime/updaters/NoticeHandler.h"
#include "backend/support/MainThreadDispatcher.h"
#include "engine/app/Version.h"

namespace saltpaw::Network::RealTime::Packets {
namespace {

void Apply(const Shared::JoinResponse& answer, bool reconnect, const Join::Callback& joinCompleteCallback) {
    // Any other result leaves the updaters alone and also skips the completion callback.
    if (answer.ResultCode != Shared::ResultCodes::Success) return;
    const auto& data = answer.GameData;
    if (data && data->EventStatus) {
        for (const auto& state : *data->EventStatus) Logic::EventHandler::Instance().Update(state);
    }
    // Event states are applied on every successful join, notices only when this is not a
    // reconnect.
    if (data && data->Notices && !reconnect) {
        for (const auto& notice : *data->Notices) Logic::NoticeHandler::Instance().Update(notice);
    }
    if (joinCompleteCallback) joinCompleteCallback(answer);
}

}  // namespace

Pending<> Join::Send(bool reconnect, Callback joinCompleteCallback) try {
    auto& network = Kestrov::Network::RealTime::Integration::RealTimeNetworkHandler::Instance();
    // Without a token nothing is sent and no callback runs, yet the caller sees success, so
    // RealTimeNetworkBase still announces the connection.
    if (network.GetJWT().value_or("").empty()) return Pending<>::Ready();
    if (PreJoinAction) PreJoinAction();

    // The token is read again, so one that PreJoinAction sets is the one sent.
    const Shared::JoinRequest request{.ClientVersion = std::string(AppVersion()),
                                      .OsTypeCode = network.OsType(),
                                      .Jwt = network.GetJWT().value_or("")};
    return PacketBase::Send(network.GameHub().get(), request, [reconnect, joinCompleteCallback](const Answer& answer) {
        // The states reach their updaters one step later, from the handlers' own steps. Notifications take as many
        // steps, which keeps both in the order they arrived.
        MainThreadDispatcher::Enqueue([=] {
            if (answer) Apply(*answer, reconnect, joinCompleteCallback);
        });
    });
} catch (...) {
    return Pending<>::Failed(std::current_exception());
}

}  // namespace saltpaw::Network::RealTime::Packets
