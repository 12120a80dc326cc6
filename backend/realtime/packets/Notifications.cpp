#include "backend/realtime/packets/Notifications.h"

#include "backend/realtime/updaters/EventHandler.h"
#include "backend/realtime/updaters/NoticeHandler.h"
#include "engine/app/Log.h"

namespace saltpaw::Network::RealTime::Packets {

void OnEventState::Notification(const std::optional<Shared::EventStateNotify>& notify) {
    if (!notify || !notify->EventState) return Log::Info("event null");
    Log::Info("OnEventState");
    Logic::EventHandler::Instance().Update(*notify->EventState);
}

void OnNotice::Notification(const std::optional<Shared::NoticeNotify>& notify) {
    if (notify && notify->Notice) Logic::NoticeHandler::Instance().Update(*notify->Notice);
}

void OnGameStatus::Notification(const std::optional<Shared::GameStatusNotify>& notify) {
    if (notify) OnNotification(*notify);
}

}  // namespace saltpaw::Network::RealTime::Packets
