#include "backend/realtime/packets/OnActionMessage.h"

#include "engine/core/Names.h"

namespace saltpaw::Network::RealTime::Packets {

void OnActionMessage::AddListener(std::shared_ptr<IOnActionMessageReceived> listener) {
    if (listener) _listeners.Edit([&](auto& listeners) { listeners.push_back(std::move(listener)); });
}

void OnActionMessage::Notification(const std::optional<Shared::MessageNotify>& notify) {
    if (!notify) return;
    const auto parsed = hub::DecodeJson<ActionParser>(notify->Contents);
    if (!parsed || parsed->Action.empty()) return;

    for (const auto& entry : _listeners.Get()) {
        IOnActionMessageReceived& listener = *entry;
        if (TypeName(typeid(listener)).find(parsed->Action) != std::string::npos) return listener.TryHandle(*notify);
    }
}

}  // namespace saltpaw::Network::RealTime::Packets
