#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/realtime/updaters/Updaters.h"
#include "backend/support/Singleton.h"

namespace saltpaw::Network::Logic {

/// Hands each live event's state to the updater registered for its code. Only Update may be called off the main thread.
class EventHandler final : public Singleton<EventHandler> {
public:
    using Updater = IUpdater<Shared::EventState>;

    /// Throws std::invalid_argument for a code that is taken.
    void Add(const std::string& eventCode, std::shared_ptr<Updater> eventUpdater);

    /// Null for an unknown code. Throws std::bad_cast for an updater of another kind.
    NewEventUpdater* GetEventUpdater(const std::string& eventCode) const;

    /// Null unless `updater` is an EventUpdater.
    static EventUpdater* TryCast(Updater* updater) { return dynamic_cast<EventUpdater*>(updater); }

    /// Queues the state for the main thread, where one with an unknown code is dropped.
    void Update(const Shared::EventState& eventState);

private:
    std::map<std::string, std::shared_ptr<Updater>> _eventUpdaters;
};

}  // namespace saltpaw::Network::Logic
