/*
 * Holds the game-wide events, with one container for each event in a Bus that belongs to the
 * running app. Subscribers reach a container through its typed accessor, while Notice finds the
 * same container through a map keyed by event type. Both routes therefore lead to the same
 * observers.
 */
#include "game/shell/EventSystem.h"

#include "engine/app/Log.h"
#include "engine/core/OrderedMap.h"

namespace saltpaw::Observe {
namespace {

// The map points at members of this same object, so a Bus must not be copied or moved: the
// pointers would still lead to the old one.
struct Bus {
    EventContainer<UpgradeCharacterData> onUpgradeCharacter;
    EventContainer<UpgradeHrData> onUpgradeHr;
    EventContainer<OnUnlockCookingTableData> onUnlockCookingTable;
    EventContainer<OnCompleteCookCuisineData> onCompleteCookCuisine;
    EventContainer<EmptyData> onChangeItemAmount;
    EventContainer<EmptyData> onLeavePhase;

    // A new event needs a container above, a row here, an enum value and an accessor. None and
    // TestData have no row, so a notice for either only logs an error.
    const OrderedMap<ObserveEventType, IObserveEventContainer*> _container{
        {ObserveEventType::OnUpgradeCharacter, &onUpgradeCharacter},
        {ObserveEventType::OnUpgradeHr, &onUpgradeHr},
        {ObserveEventType::OnUnlockCookingTable, &onUnlockCookingTable},
        {ObserveEventType::OnCompleteCookCuisine, &onCompleteCookCuisine},
        {ObserveEventType::OnChangeItemAmount, &onChangeItemAmount},
        {ObserveEventType::OnLeavePhase, &onLeavePhase},
    };
};

}  // namespace

void TestObserver::Initialize() {
    throw std::logic_error("TestObserver.Initialize is not implemented");
}

void TestObserver::OnNoticed(const TestData&) {
    throw std::logic_error("TestObserver.OnNoticed is not implemented");
}

EventContainer<UpgradeCharacterData>& EventSystem::OnUpgradeCharacter() {
    return PerApp<Bus>().onUpgradeCharacter;
}

EventContainer<UpgradeHrData>& EventSystem::OnUpgradeHr() {
    return PerApp<Bus>().onUpgradeHr;
}

EventContainer<OnUnlockCookingTableData>& EventSystem::OnUnlockCookingTable() {
    return PerApp<Bus>().onUnlockCookingTable;
}

EventContainer<OnCompleteCookCuisineData>& EventSystem::OnCompleteCookCuisine() {
    return PerApp<Bus>().onCompleteCookCuisine;
}

EventContainer<EmptyData>& EventSystem::OnChangeItemAmount() {
    return PerApp<Bus>().onChangeItemAmount;
}

EventContainer<EmptyData>& EventSystem::OnLeavePhase() {
    return PerApp<Bus>().onLeavePhase;
}

void EventSystem::Notice(ObserveEventType observeEventType, const IObserveEventData& eventData) {
    InvokeEvent(observeEventType, eventData);
}

void EventSystem::InvokeEvent(ObserveEventType observeEventType, const IObserveEventData& eventData) {
    // Find returns a pointer to the stored pointer, or null for an unlisted type, hence the double
    // dereference.
    if (const auto* container = PerApp<Bus>()._container.Find(observeEventType)) return (*container)->Invoke(eventData);
    Log::Error("EventSystem : 타입에 대한 eventContainer 할당되지 않음 = {}", EnumName(observeEventType));
}

void EventSystem::ClearAllEvent() {
    // The containers themselves stay in place, so references obtained from the accessors remain
    // valid.
    for (const auto& [type, container] : PerApp<Bus>()._container) container->ClearAllEvent();
}

}  // namespace saltpaw::Observe
