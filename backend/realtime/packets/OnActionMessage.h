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

    /// Throws hub::FormatError for contents that are not the JSON of an action message, which the hub then reports to
    /// the server. Errors of the chosen listener stay inside it.
    void Notification(const std::optional<Shared::MessageNotify>& notify) override;

private:
    struct ActionParser {
        static void Members(auto& self, auto visit) { visit("Action", self.Action); }

        std::string Action;
    };

    Guarded<std::vector<std::shared_ptr<IOnActionMessageReceived>>> _listeners;
};

}  // namespace saltpaw::Network::RealTime::Packets
