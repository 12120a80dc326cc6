/*
 * Starts the game on a prepared save and plays it through the joystick and buttons. The static
 * functions build saves; a constructor stores one as the game's own file, or finds one in a
 * folder, and then boots until the restaurant phase is reached. After that, the walking methods
 * turn a path across the map into a push of the stick, and the phase methods go to the sea and
 * back.
 */
#include "tests/game/tycoon/structures/Restaurant.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/storage/DataFolder.h"
#include "framework/data/StorageSettings.h"
#include "game/data/DataManager.h"
#include "game/data/save/SaveFormat.h"
#include "game/player/PlayerManager.h"
#include "game/shell/Game.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/view/UIManager.h"
#include "game/view/hud/ControllerUI.h"
#include "game/view/hud/MainButtonHudUI.h"

namespace saltpaw {

LocalData Restaurant::SaveWith(int gold, std::initializer_list<int> structures) {
    LocalData save;
    save.itemData.items[ItemDatabase::GOLD_COIN] = gold;
    save.recipeData.unlockedRecipeIds = {kGrilledSardine};
    save.ongoingData.unlockStructurs = structures;
    // Covers the groups from 0 through NeedMoreFish, so a group placed after that one in the enum
    // would not be marked as ended.
    for (int group = 0; group <= static_cast<int>(TutorialGroupType::NeedMoreFish); ++group) {
        save.tutorialData.tutorialStates[static_cast<TutorialGroupType>(group)] = TutorialState::End;
    }
    return save;
}

LocalData Restaurant::SmallSave(int gold) {
    return SaveWith(gold, {kOrderTable, kPickupTable, kFirstTable, kKitchen, kBoard});
}

LocalData Restaurant::FullSave(int gold) {
    return SaveWith(gold, {100, 101, 102, 103, 110, 111, 112, 113, 200, 300, 401, 402,
                           403, 404, 405, 406, 407, 408, 501, 502, 503, 504, 600, 700});
}

// The save is encoded and stored before Boot, so the game loads it the way it loads a file of its
// own.
Restaurant::Restaurant(const LocalData& save, const std::string& dataDir) : TestApp({.dataDir = dataDir}) {
    const Bytes file = SaveFormat::Encode(SaveFormat::ToJson(save), StorageSettings::Current().savePassword);
    GetApp().Data().Replace(LocalDatabase::IDENTIFIER_KEY, file);
    Boot();
}

Restaurant::Restaurant(const std::string& dataDir) : TestApp({.dataDir = dataDir}) {
    Boot();
}

void Restaurant::Boot() {
    StartGame();
    EXPECT_TRUE(RunUntil([] { return PhaseManager::Instance()->CurrentPhaseType() == EPhaseType::Tycoon; }));
}

TycoonMapController& Restaurant::Map() {
    return *Ref(CoreDB().OngoingDB.GetCurrentMap());
}

Vec2 Restaurant::PointOf(int structureId, std::string_view path) {
    return Ref(At(structureId).GetTransform().Find(path))->Position2D();
}

const OngoingData& Restaurant::Saved() {
    return CoreDB().CoreData().ongoingData;
}

int Restaurant::Gold() {
    return CoreDB().ItemDB.GetItemCount(ItemDatabase::GOLD_COIN);
}

void Restaurant::WalkTo(Vec2 point) {
    WalkTowards(point, [point] { return Distance(Player().GetPositionVec2(), point) < 0.15f; });
}

// Each frame the scout is set down at the cat's place and given the destination again, and its
// velocity is the direction for the stick. The huge acceleration gives it a usable velocity at
// once.
void Restaurant::WalkTowards(Vec2 point, const std::function<bool()>& isFarEnough) {
    // An agent that starts where the cat stands knows which way the path leads.
    SceneObject& scout = Spawn("{active: false, components: {NavAgent: {acceleration: 10000}}}");
    NavAgent& agent = *scout.GetComponent<NavAgent>();
    const bool hasArrived = RunUntil([&] {
        scout.SetActive(false);
        scout.GetTransform().SetPosition(Player().GetPositionVec3());
        scout.SetActive(true);
        agent.SetDestination(ToVec3(point));
        _finger.Steer(*TheJoystick(), Normalized(Vec2(agent.Velocity())));
        return isFarEnough();
    });
    // The clean-up comes before the expectation, so a failed walk still leaves no scout behind and
    // no finger on the stick. The extra step lets the game notice the lift.
    scout.Destroy();
    _finger.Lift();
    Step();
    EXPECT_TRUE(hasArrived) << "the cat never reached " << point.x << ", " << point.y;
}

void Restaurant::DiveAndSurface() {
    const auto isIn = [](EPhaseType phase) { return PhaseManager::Instance()->CurrentPhaseType() == phase; };
    // Starts 1.5 to the right of the hatch, so that the push to the left carries the cat into it.
    WalkTo(PointOf(kHatch, ".") + Vec2(1.5f, 0));
    _finger.Steer(*TheJoystick(), {-1, 0});
    // A failed ASSERT leaves only this method; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return isIn(EPhaseType::Diving); }));
    _finger.Tap(*UIManager::Instance()->GetUI<MainButtonHudUI>(UIParentType::Main)->EscapeButton());
    ASSERT_TRUE(RunUntil([&] { return isIn(EPhaseType::Tycoon); }, 5));
}

// No frame runs after the return, so a caller that compares at once sees the floor as the visit
// begins.
void Restaurant::LeaveAndComeBack() {
    PhaseManager::Instance()->EnterPhaseDiving();
    Step();
    PhaseManager::Instance()->EnterPhaseTycoon();
}

}  // namespace saltpaw
