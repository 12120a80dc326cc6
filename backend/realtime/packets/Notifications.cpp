#include "backend/realtime/packets/Notifications.h"

#include "backend/realtime/updaters/EventHandler.h"
#include "backend/realtime/updaters/NoticeHandler.h"
#include "backend/support/MainThreadDispatcher.h"
#include "engine/app/Log.h"

namespace saltpaw::Network::RealTime::Packets {
namespace {

/// Hands a notified state to its handler through the main thread. A join answer's states take two steps there, the
/// answer's own and then the handler's; a notification takes the same two, so that the dispatcher, which keeps its
/// order, brings every state to its updater in the order it arrived. A join answer thus never overrides a
/// notification that came after it, nor the other way round.
template <class Handler, class State>
void UpdateInArrivalOrder(const State& state) {
    MainThreadDispatcher::Enqueue([state] { Handler::Instance().Update(state); });
}

}  // namespace

void OnEventState::Notification(const std::optional<Shared::EventStateNotify>& notify) {
    if (!notify || !notify->EventState) return Log::Info("event null");
    Log::Info("OnEventState");
    UpdateInArrivalOrder<Logic::EventHandler>(*notify->EventState);
}

void OnNotice::Notification(const std::optional<Shared::NoticeNotify>& notify) {
    if (notify && notify->Notice) UpdateInArrivalOrder<Logic::NoticeHandler>(*notify->Notice);
}

void OnGameStatus::Notification(const std::optional<Shared::GameStatusNotify>& notify) {
    if (notify) OnNotification(*notify);
}

}  // namespace saltpaw::Network::RealTime::Packets
