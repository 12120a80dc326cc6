/*
 * Turns the current tutorial step into touch input, so that tests can play the lesson without
 * scripting its moves. PlayWhile is the loop: it checks a condition, calls Act, and gives up after
 * a time limit. Act picks the move from the phase, the step's name and whether a marker is shown.
 * Buy turns to Earn when gold is short, and Earn turns to chores or a dive. Visit breaks off when
 * the lesson changes or a dive begins, so that Act can choose again.
 */
#include "tests/game/tutorial/Pupil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/app/Time.h"
#include "engine/scene/World.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/player/PlayerManager.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/cooking/CookingHelper.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"
#include "game/view/UIManager.h"
#include "game/view/hud/MainButtonHudUI.h"
#include "game/view/markers/Indicator.h"

namespace saltpaw {
namespace {

bool IsDiving() {
    return TutorialHelper::IsPhase(EPhaseType::Diving);
}

float DistanceTo(Vec2 point) {
    return Distance(Player().GetPositionVec2(), point);
}

}  // namespace

std::string Pupil::Lesson() {
    const TutorialGroupBase* group = BaseTutorialManager::Instance()->PlayingGroup();
    return group ? group->Name() + "/" + group->CurrentMember()->Name() : "";
}

bool Pupil::HasEnded(TutorialGroupType group) {
    return CoreDB().TutorialDB.GetTutorialState(group) == TutorialState::End;
}

bool Pupil::IsShownTheWay() {
    return World::Current().FindFirst<Indicator>() != nullptr;
}

// The lesson is compared before the first move, so nothing is touched if it is current already. A
// name that is misspelt or already past ends in the "stuck" failure.
bool Pupil::PlayUntil(std::string_view lesson) {
    return PlayWhile([lesson] { return Lesson() != lesson; });
}

// Asks the saved states rather than Lesson, which is also empty while the next group is still
// waiting to start.
bool Pupil::PlayToTheEnd() {
    using enum TutorialGroupType;
    constexpr std::array kGroups{BasicControl,        FirstHunting,    UnlockStructure,
                                 ServeAndGetCustomer, CleanGuestTable, NeedMoreFish};
    return PlayWhile([&] { return !std::ranges::all_of(kGroups, HasEnded); });
}

// The goal is checked before the limit, so arriving late still counts. A failure recorded earlier
// in the test stops the play as well: the result is then false unless the goal is met already.
bool Pupil::PlayWhile(const std::function<bool()>& isBusy) {
    constexpr double kPatience = 600;
    for (const double end = Time::Now() + kPatience; isBusy(); Act()) {
        if (Time::Now() < end && !testing::Test::HasFailure()) continue;
        ADD_FAILURE() << "stuck at " << Lesson();
        return false;
    }
    return true;
}

void Pupil::Act() {
    static const std::map<std::string, int> kPads{
        {"BuyOrderTable", kOrderTable},   {"BuyPickupTable", kPickupTable},
        {"BuyTable", kFirstTable},        {"BuyKitchen", kKitchen},
        {"BuySecondTable", kSecondTable}, {"BuyGearStall", kGearStall},
        {"BuyStaffDesk", kStaffDesk},     {"BuyPan", kPan},
    };
    const std::string lesson = Lesson();
    // In "BasicControl/Dive" the slash is at 12, so the step starts at 13. An empty lesson has no
    // slash: npos + 1 wraps to 0 and the step is empty too.
    const std::string step = lesson.substr(lesson.find('/') + 1);

    // The phase comes before the step's name, because the places ashore can't be visited during a
    // dive.
    if (IsDiving()) return Hunt();
    // These go before the marker check: with no group playing there may be no marker to wait for,
    // and a waiting group may need a dive to start.
    if (step == "Swipe" || step == "Dive" || step.empty()) return Visit(PointOf(kHatch, "."));
    if (!IsShownTheWay()) return Step();
    if (kPads.contains(step)) return Buy(kPads.at(step));
    if (step == "TakeDish") return Visit(PointOf(kBoard, "Working/Beacon"));
    if (step == "TakeOrder") return Visit(PointOf(kOrderTable, "Working/Beacon"));
    DoNextChore();
}

// Takes the chore furthest along the service first: clean, put carried dishes on the pass, serve
// from it, and only then fetch from the board.
void Pupil::DoNextChore() {
    if (const auto* table = Map().GetGuestTableExistDirtiedChair()) {
        Visit(table->GetTransform().Position2D() + Vec2(0, -1.5f));
        // Cleaning takes time, so the pupil stays until the table is clean or the lesson moves on.
        const std::string lesson = Lesson();
        EXPECT_TRUE(RunUntil([&] { return !table->IsDirtiedChairExist() || Lesson() != lesson; }));
    } else if (Player().CuisineCount() > 0 && Map().GetPickupTable()->IsInputable()) {
        Visit(PointOf(kPickupTable, "Working/Beacon"));
    } else if (Map().GetPickupTable()->CuisineCount() > 0) {
        Visit(PointOf(kOrderTable, "Working/Beacon"));
    } else {
        Visit(PointOf(kBoard, "Working/Beacon"));
    }
}

// Walks only if the point is more than 0.3 away, and then to within 0.15; from 0.2 away it just
// stands. It then waits up to 0.7 seconds for an effect. Having none is no failure, as Act will
// choose again.
void Pupil::Visit(Vec2 point) {
    const std::string lesson = Lesson();
    const auto isOver = [&] { return IsDiving() || Lesson() != lesson; };
    if (DistanceTo(point) > 0.3f) WalkTowards(point, [&] { return DistanceTo(point) < 0.15f || isOver(); });
    std::ignore = RunUntil(isOver, 0.7);
}

void Pupil::Buy(int structureId) {
    // A remaining cost of 0 is read as nothing paid yet, and the full price applies. With a price
    // of 100, 40 still owed calls for 40 gold, and 0 calls for 100.
    const int owed = CoreDB().OngoingDB.GetRemainedUnlockCost(structureId);
    if (Gold() < (owed > 0 ? owed : GetData<StructureDatatable>::Find(structureId).unlockCost)) return Earn();
    const std::string lesson = Lesson();
    Visit(At(structureId).PayPad()->GetTransform().Position2D());
    std::ignore = RunUntil([&] { return Lesson() != lesson; }, 3);
}

void Pupil::Earn() {
    // Without a kitchen there is nothing to cook or serve, which leaves the sea as the source of
    // income.
    if (At(kKitchen).IsLocked()) return Dive();
    // Noted before the coins are collected. If they brought something, the pupil returns without
    // diving, and the next Buy compares again.
    const int gold = Gold();
    Visit(PointOf(kOrderTable, "Working/Coins"));
    if (Map().GetGuestTableExistDirtiedChair() || Map().GetCookingTableExistCuisine() || Player().CuisineCount() > 0 ||
        Map().GetPickupTable()->CuisineCount() > 0 || CookingHelper::GetMostExpensiveCookableRecipeId() != 0) {
        DoNextChore();
    } else if (Gold() == gold) {
        Dive();
    }
}

void Pupil::Hunt() {
    const auto creatures = World::Current().FindAll<EnemyController>();
    const auto nearest = std::ranges::min_element(creatures, {}, [](const EnemyController* creature) {
        return DistanceTo(creature->GetTransform().Position2D());
    });
    // Aims at where the creature is now and for half a second at most; the next call picks the
    // nearest one afresh.
    const double end = Time::Now() + 0.5;
    WalkTowards((*nearest)->GetTransform().Position2D(), [end] { return Time::Now() > end || !IsDiving(); });
}

void Pupil::Dive() {
    WalkTowards(PointOf(kHatch, "."), IsDiving);
}

void Pupil::Surface() {
    Finger(1).Tap(*UIManager::Instance()->GetUI<MainButtonHudUI>(UIParentType::Main)->EscapeButton());
    EXPECT_TRUE(RunUntil(TutorialHelper::IsRestaurantOpen, 60));
}

}  // namespace saltpaw
