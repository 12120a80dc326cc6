#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/realtime/packets/ActionListeners.h"
#include "backend/realtime/packets/Notifications.h"
#include "backend/support/Guarded.h"

namespace saltpaw::Network::RealTime::Packets {

/// Routes a JSON action message to the first listener whose class name contains its action. For the game to register.
class OnActionMessage final : public NotificationBase<Shared::MessageNotify> {
public:
    void AddListener(std::shared_ptr<IOnActionMessageReceived> listener);

    /// Contents that are not JSON are logged and dropped.
    void Notification(const std::optional<Shared::MessageNotify>& notify) override;

private:
    struct ActionParser {
        static void Members(auto& self, auto visit) { visit("Action", self.Action); }

        std::string Action;
    };

    Guarded<std::vector<std::shared_ptr<IOnActionMessageReceived>>> _listeners;
};

}  // namespace saltpaw::Network::RealTime::Packets
