#include "backend/realtime/updaters/EventHandler.h"

#include "backend/support/MainThreadDispatcher.h"

namespace saltpaw::Network::Logic {

void EventHandler::Add(const std::string& eventCode, std::shared_ptr<Updater> eventUpdater) {
    if (!_eventUpdaters.try_emplace(eventCode, std::move(eventUpdater)).second) {
        throw std::invalid_argument("The event " + eventCode + " has an updater already.");
    }
}

NewEventUpdater* EventHandler::GetEventUpdater(const std::string& eventCode) const {
    const auto found = _eventUpdaters.find(eventCode);
    if (found == _eventUpdaters.end() || !found->second) return nullptr;
    return &dynamic_cast<NewEventUpdater&>(*found->second);
}

void EventHandler::Update(const Shared::EventState& eventState) {
    MainThreadDispatcher::Enqueue([this, eventState] {
        NewEventUpdater* updater = GetEventUpdater(eventState.EventCode);
        if (!updater) return;
        updater->SetStartDate(eventState.StartDateTime);
        updater->SetDueDate(eventState.EndDateTime);
        updater->Update(eventState);
    });
}

}  // namespace saltpaw::Network::Logic
