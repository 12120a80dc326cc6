#include "backend/realtime/packets/OnActionMessage.h"

#include "engine/app/Log.h"
#include "engine/core/Names.h"

namespace saltpaw::Network::RealTime::Packets {

void OnActionMessage::AddListener(std::shared_ptr<IOnActionMessageReceived> listener) {
    if (listener) _listeners.Edit([&](auto& listeners) { listeners.push_back(std::move(listener)); });
}

void OnActionMessage::Notification(const std::optional<Shared::MessageNotify>& notify) {
    if (!notify) return;
    std::optional<ActionParser> parsed;
    try {
        parsed = hub::DecodeJson<ActionParser>(notify->Contents);
    } catch (const hub::FormatError& error) {
        return Log::Error("An action message was dropped. {}", error.what());
    }
    if (!parsed || parsed->Action.empty()) return;

    for (const auto& entry : _listeners.Get()) {
        IOnActionMessageReceived& listener = *entry;
        if (TypeName(typeid(listener)).find(parsed->Action) != std::string::npos) return listener.TryHandle(*notify);
    }
}

}  // namespace saltpaw::Network::RealTime::Packets
