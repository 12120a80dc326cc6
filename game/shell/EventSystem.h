/*
 * Declares the game-wide events, the data that each one carries and the bus that delivers them. A
 * sender builds a payload and passes it to Notice with the matching event type, and an observer
 * subscribes through the typed accessor. The payloads have const or reference members, so one
 * observer cannot alter what the next one reads from them.
 */
#pragma once

#include "framework/core/EventContainer.h"
#include "framework/core/Singleton.h"
#include "game/data/StatusType.h"

namespace saltpaw {

// The payload below holds only a reference, so this declaration is enough and the header stays
// free of the table's own includes.
class StructureCookingTableController;

namespace Observe {

enum class ObserveEventType {
    None,
    TestData,
    OnUpgradeCharacter,
    OnUpgradeHr,
    OnUnlockCookingTable,
    OnCompleteCookCuisine,
    OnChangeItemAmount,
    OnLeavePhase,
};

struct UpgradeCharacterData final : IObserveEventData {
    // The type is written with its namespace because the member of the same name hides it inside
    // this struct.
    UpgradeCharacterData(saltpaw::StatusType statusType, float value) : StatusType(statusType), Value(value) {}

    const saltpaw::StatusType StatusType;
    const float Value;  ///< What one level adds, not the new total.
};

struct UpgradeHrData final : IObserveEventData {
    explicit UpgradeHrData(int hrBuyDataId) : HrBuyDataId(hrBuyDataId) {}

    const int HrBuyDataId;
};

struct OnUnlockCookingTableData final : IObserveEventData {
    explicit OnUnlockCookingTableData(StructureCookingTableController& table) : CookingTableController(table) {}

    // The event does not own the table. An observer that keeps the reference after delivery must
    // make sure itself that the table still exists.
    StructureCookingTableController& CookingTableController;
};

struct OnCompleteCookCuisineData final : IObserveEventData {
    explicit OnCompleteCookCuisineData(int recipeId) : RecipeId(recipeId) {}

    const int RecipeId;
};

struct TestData final : IObserveEventData {
    explicit TestData(int testVar) : TestVar(testVar) {}

    const int TestVar;
};

/// A sample of an observer, to copy from. Both operations throw.
class TestObserver final : public IObserver<TestData> {
public:
    void Initialize() override;
    void OnNoticed(const TestData& eventData) override;
};

/// The bus for the few game-wide events between things that do not know each other. Delivery is immediate.
class EventSystem {
public:
    static EventContainer<UpgradeCharacterData>& OnUpgradeCharacter();
    static EventContainer<UpgradeHrData>& OnUpgradeHr();
    static EventContainer<OnUnlockCookingTableData>& OnUnlockCookingTable();
    static EventContainer<OnCompleteCookCuisineData>& OnCompleteCookCuisine();
    // EmptyData says only that something changed, so an observer has to read the new amounts for
    // itself.
    static EventContainer<EmptyData>& OnChangeItemAmount();
    static EventContainer<EmptyData>& OnLeavePhase();

    // The compiler cannot check that the data fits the type, so the caller must pair them, for
    // example OnUpgradeHr with UpgradeHrData.
    static void Notice(ObserveEventType observeEventType, const IObserveEventData& eventData);
    static void ClearAllEvent();

private:
    static void InvokeEvent(ObserveEventType observeEventType, const IObserveEventData& eventData);
};

class ObserveManager : public Singleton<ObserveManager> {
public:
    // Run this before other systems subscribe, since it clears the whole bus, including
    // subscriptions such as the one StatusSystem makes in OnInitialize.
    void Initialize() { EventSystem::ClearAllEvent(); }
};

}  // namespace Observe

using Observe::EmptyData;
using Observe::EventSystem;
using Observe::ObserveEventType;
using Observe::OnCompleteCookCuisineData;
using Observe::OnUnlockCookingTableData;
using Observe::UpgradeCharacterData;
using Observe::UpgradeHrData;

}  // namespace saltpaw
