/*
 * Boots the whole game on a prepared save and drives it through scenes while it measures each
 * frame. Every sample is built from single recorded frames, while the waiting between scenes goes
 * unrecorded. Dives start from the restaurant and end by surfacing, which waits until the
 * restaurant is back, so scenes can follow one another. Building everything raises stock,
 * structures and staff for whatever is measured after it.
 */
#include "tools/benchmark/Stage.h"

#include <chrono>
#include <numeric>

#include "engine/app/Time.h"
#include "engine/render/Graphics.h"
#include "engine/storage/DataFolder.h"
#include "framework/data/StorageSettings.h"
#include "game/data/DataManager.h"
#include "game/data/save/SaveFormat.h"
#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/creatures/EnemySpawner.h"
#include "game/player/PlayerManager.h"
#include "game/shell/Game.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tycoon/cooking/CookingHelper.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/BaseStructureController.h"
#include "game/view/hud/ControllerUI.h"
#include "tests/support/Allocations.h"

namespace saltpaw {

namespace {

constexpr int kPlenty = 5000;
constexpr int kTopLevel = 99;  // Loading brings it down to each table's last.

double MillisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int FramesIn(double seconds) {
    // Cuts off a part of a frame.
    return static_cast<int>(seconds / Clock::kFrame);
}

// All tutorial groups count as ended, so no lesson gets in the way of a measurement.
LocalData VeteranSave() {
    LocalData save;
    for (const Enumerator& group : Enumerators<TutorialGroupType>()) {
        save.tutorialData.tutorialStates[static_cast<TutorialGroupType>(group.value)] = TutorialState::End;
    }
    for (const StatusType stat : {StatusType::MaxHp, StatusType::OxygenTankDuration})
        save.upgradeData.upgradeLevels[stat] = kTopLevel;
    return save;
}

bool IsIn(EPhaseType phase) {
    return PhaseManager::Instance()->CurrentPhaseType() == phase;
}

std::vector<EnemyController*> Creatures() {
    return World::Current().FindAll<EnemyController>();
}

Vec2 WayToNearestCreature() {
    // A start farther off than the creatures are expected to be, about 1414 long. If no hitable
    // one is nearer, the way stays diagonal, about (0.71, 0.71).
    Vec2 nearest(1000);
    for (const EnemyController* creature : Creatures()) {
        const Vec2 way = creature->GetTransform().Position2D() - Player().GetPositionVec2();
        if (creature->IsHitable() && Length(way) < Length(nearest)) nearest = way;
    }
    return Normalized(nearest);
}

void Multiply(const EnemyController& creature, int crowd) {
    const AreaMinMaxCalculateSystem& area = creature.SpawnedAreaMinMax();
    // The original counts as one of the crowd: 3 adds two twins, and 1 adds none.
    for (int i = 1; i < crowd; ++i) {
        EnemyController& twin = *Pools().Enemy.GetObject(creature.EnemyAbilityId());
        twin.GetTransform().SetParent(creature.GetTransform().Parent());
        twin.GetTransform().SetPosition(area.GetRandomPositionVec3());
        twin.OnSpawn(area, {});
    }
}

}  // namespace

double Sample::MeanMs() const {
    // Needs at least one frame.
    return std::reduce(frameMs.begin(), frameMs.end()) / static_cast<double>(frameMs.size());
}

double Sample::PercentileMs(double share) const {
    std::vector<double> sorted = frameMs;
    std::ranges::sort(sorted);
    // The rank is cut down to a whole index: a share of 0.95 picks index 95 of 101 frames, and
    // index 8 of 10. There must be at least one frame.
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

Stage::Stage(bool draw) : _app({.dataDir = _folder.Path(), .draw = draw}) {
    // The save has to be in place before the game starts, encoded with the password from the same
    // settings.
    _app.Data().Replace(LocalDatabase::IDENTIFIER_KEY,
                        SaveFormat::Encode(SaveFormat::ToJson(VeteranSave()), StorageSettings::Current().savePassword));
    // The boot time ends when the player has a controller; the wait for the restaurant further
    // down is not part of it. A request to quit ends the wait too, and is then reported as a
    // failed start.
    _bootMs = MillisecondsOf([this] {
        StartGame();
        while (!Player().Controller() && !_app.IsQuitRequested()) _app.Step();
    });
    if (_app.IsQuitRequested()) throw std::runtime_error("the game did not start");
    while (!IsIn(EPhaseType::Tycoon)) _app.Step();
}

void Stage::Frame(Sample& sample) {
    const bool draws = _app.Options().draw;
    const std::size_t before = AllocationCount();
    const double ms = MillisecondsOf([&] {
        _app.Step();
        // Waits for the device within the timed part, so the cost of painting belongs to this
        // frame.
        if (draws) Graphics::Current().Finish();
    });
    // Read before `push_back`, so that growth of the sample's own list is not charged to the game.
    // The counter covers this thread only.
    sample.allocations += AllocationCount() - before;
    sample.frameMs.push_back(ms);
    if (draws) sample.mostDrawCalls = std::max(sample.mostDrawCalls, Graphics::Current().DrawCalls());
}

void Stage::Idle(double seconds) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
        _app.Step();
        // Else the device would still be painting these when a sample starts, and charge them all to its first frame.
        if (_app.Options().draw) Graphics::Current().Finish();
    }
}

Sample Stage::BuildEverything() {
    Sample sample;
    const auto inOneFrame = [&](const auto& event) {
        const double ms = MillisecondsOf(event);
        Frame(sample);
        // The event's time is added to the frame right after it: 12 ms of event and 5 ms of frame
        // are noted as 17. The event's allocations are not, as `Frame` counts only its own. Three
        // more frames catch work that the event leaves for later.
        sample.frameMs.back() += ms;
        for (int frame = 0; frame < 3; ++frame) Frame(sample);
    };

    // Stock and recipes come first and go unrecorded, so the sample starts with the structures.
    for (const ItemDatatable& item : GetData<ItemDatatable>::FindAll()) {
        CoreDB().ItemDB.IncreaseItem(item.ID, kPlenty);
        CookingHelper::TryUnlockRecipe(item.ID);
    }
    for (const StructureDatatable& row : GetData<StructureDatatable>::FindAll()) {
        BaseStructureController* structure = CoreDB().OngoingDB.GetCurrentMap()->GetStructure(row.ID);
        // Rows without a structure on the current map, or with one already unlocked, are passed
        // over.
        if (structure && structure->IsLocked()) inOneFrame([=] { structure->Unlock(true); });
    }
    for (const HrBuyDatatable& offer : GetData<HrBuyDatatable>::FindAll()) {
        // Climbs level by level, with a notice for each, and ends only because `HrUpgrades` raises
        // the level. Three single levels would make three events and twelve recorded frames.
        while (CoreDB().UpgradeDB.GetHrUpgradesLevel(offer.ID) < offer.maxLevel) {
            CoreDB().UpgradeDB.HrUpgrades(offer.ID);
            inOneFrame([&] { EventSystem::Notice(ObserveEventType::OnUpgradeHr, UpgradeHrData(offer.ID)); });
        }
    }
    inOneFrame([] { DataManager::Instance()->ForceSaveData(); });
    inOneFrame([] { PhaseManager::Instance()->EnterPhaseDiving(); });
    inOneFrame([] { PhaseManager::Instance()->EnterPhaseTycoon(); });
    return sample;
}

Sample Stage::Service(double seconds) {
    // Lets the restaurant run for a while before recording, for less time when frames are drawn.
    Idle(_app.Options().draw ? 25 : 60);
    Sample sample;
    for (int frame = 0; frame < FramesIn(seconds); ++frame) Frame(sample);
    return sample;
}

void Stage::DiveTo(float depth) {
    PhaseManager::Instance()->EnterPhaseDiving();
    // Down is negative: a depth of 60 puts the player at y = -60.
    Player().SetPosition({0, -depth, 0});
    Idle(2);
}

void Stage::Surface() {
    _finger.Lift();
    // The list is made before the loop starts, so handing creatures back does not disturb the walk
    // through it.
    for (EnemyController* creature : Creatures()) creature->Restore();
    // The dive may already have ended by itself during a hunt, and then only the wait is left.
    if (IsIn(EPhaseType::Diving)) Player().ExitDiving();
    while (!IsIn(EPhaseType::Tycoon)) _app.Step();
    Idle(2);
}

float Stage::BusiestDepth() {
    std::pair<std::size_t, float> busiest;
    for (const float depth : {20.0f, 60.0f, 100.0f, 140.0f}) {
        DiveTo(depth);
        // Pairs compare by count first and depth second, so on a tie the deeper one wins: 12
        // creatures at 60 and at 100 give 100.
        busiest = std::max(busiest, {Creatures().size(), depth});
        Surface();
    }
    return busiest.second;
}

Sample Stage::Hunt(float depth, double seconds, int crowd) {
    DiveTo(depth);
    // The creatures are listed once, before any twin exists, so twins are not multiplied in turn:
    // 5 creatures and a crowd of 3 make 15.
    for (const EnemyController* creature : Creatures()) Multiply(*creature, crowd);
    Sample sample;
    // Stops as soon as the dive is over, so the sample can hold fewer frames than the seconds ask
    // for.
    for (int frame = 0; frame < FramesIn(seconds) && IsIn(EPhaseType::Diving); ++frame) {
        // Steered anew each frame, because the nearest creature changes and the game may have let
        // go of the stick.
        _finger.Steer(*TheJoystick(), WayToNearestCreature());
        Frame(sample);
    }
    Surface();
    return sample;
}

}  // namespace saltpaw
