/*
 * Plays the game towards its purchases by alternating rounds on deck with dives. On deck,
 * MakeTheRounds runs a fixed list of errands, each of which checks for itself whether it has work;
 * the last one, GoDiving, may start a dive. Under water, Hunt hands control to Diver and notes the
 * time of surfacing, which GoDiving later uses to judge how long the shift has lasted. All errands
 * act through the same Hands.
 */
#include "tools/playtest/players/GoalPlayer.h"

#include <numeric>

#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/player/PlayerManager.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tutorial/TutorialGroupBase.h"
#include "game/tutorial/TutorialMemberBase.h"
#include "game/tutorial/steps/SwipeToMoveMember.h"
#include "game/tutorial/steps/sea/MoveToDivingMember.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/money/MoneyStackController.h"
#include "game/tycoon/npc/staff/NpcFisher.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/tycoon/structures/pads/StructureHatchManholeController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"
#include "game/view/hud/ControllerUI.h"
#include "tools/playtest/players/Diver.h"
#include "tools/playtest/players/Glance.h"
#include "tools/playtest/players/Hands.h"
#include "tools/playtest/players/Session.h"
#include "tools/playtest/players/Shopping.h"

namespace saltpaw {

namespace {

using Glance::All;
using Glance::Nearest;
using Glance::PlaceOf;
using Glance::Restaurant;

constexpr int kHireCashier = 5000;
constexpr int kHireServer = 5010;
constexpr int kHireCleaner = 5020;
constexpr double kShortestShift = 120;  // On deck, between two dives, while there is anything to sell.

// An offer with no entry in the save reads as level 1, so only a level above that proves a
// purchase.
bool HasHired(int offerId) {
    return Glance::LevelOfOffer(offerId) > 1;
}

// Accepts null, so callers can test a table straight from its getter, provided that this check
// comes before any use of the pointer.
bool IsOpen(const BaseStructureController* structure) {
    return structure && structure->IsLive() && !structure->IsLocked();
}

Vec2 BeaconOf(const BaseStructureController& structure) {
    return structure.GetTransform().Find("Working/Beacon")->Position2D();
}

// Adds up the saved stack for this pile: 5, 5 and 3 give 13. A pile without an entry counts as 0.
int CoinsOn(const MoneyStackController& pile) {
    const std::vector<int>* coins = Glance::Save().ongoingData.stackedMoneys.Find(pile.StructureId());
    return coins ? std::reduce(coins->begin(), coins->end()) : 0;
}

/// The price of the dearest dish that the larder allows, and of the dearest that has ever been unlocked.
std::pair<int, int> BestPrices() {
    // Both start at 0. If a dish for 30 can be cooked and one for 80 lacks an ingredient, the
    // result is 30 and 80.
    std::pair<int, int> best;
    for (const int id : Glance::Save().recipeData.unlockedRecipeIds) {
        const RecipeDatatable& recipe = GetData<RecipeDatatable>::Find(id);
        bool isInStock = true;
        for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
            isInStock &= Glance::StockOf(recipe.ingredients[i]) >= recipe.ingredientsCount[i];
        }
        if (isInStock) best.first = std::max(best.first, recipe.price);
        best.second = std::max(best.second, recipe.price);
    }
    return best;
}

const TutorialGroupBase* Lesson() {
    return BaseTutorialManager::Instance()->PlayingGroup();
}

// The cast gives null both for another kind of step and for a lesson without a current one.
bool IsToldToDive() {
    return Lesson() && dynamic_cast<Nerimar::Tuto::MoveToDivingMember*>(Lesson()->CurrentMember());
}

class GoalPlayer {
public:
    GoalPlayer(Session& session, std::uint64_t seed) : _session(session), _hands(session), _whim(~seed) {}

    // The loop has no exit of its own, so only an exception can end it.
    [[noreturn]] void Play() {
        while (true) {
            // Comes before the checks, so that a pass which finds nothing to do still calls Step
            // instead of spinning in place.
            _session.Step(15);
            if (!Glance::IsPlaying() || !TheJoystick()->IsLive()) continue;
            Glance::IsDiving() ? Hunt() : MakeTheRounds();
        }
    }

private:
    /// A newcomer needs a moment to see what each step of the tutorial wants.
    void ReadTheLesson() {
        const TutorialMemberBase* step = Lesson() ? Lesson()->CurrentMember() : nullptr;
        // exchange stores the new step and compares the old one in one go, so a step is read once,
        // however many errands pass meanwhile. A gap without a step stores null, and the same step
        // would then be read again.
        if (std::exchange(_stepRead, step) == step || !step) return;
        _hands.Wait(_whim.Range(3.0f, 5.0f));
        if (dynamic_cast<const Nerimar::Data::SwipeToMoveMember*>(step))
            _hands.GoTo(Glance::CatPosition() + Vec2(1, 0));
    }

    void MakeTheRounds() {
        for (const auto errand :
             {&GoalPlayer::Shop, &GoalPlayer::Wake, &GoalPlayer::CarryDishes, &GoalPlayer::TakeOrders,
              &GoalPlayer::Clean, &GoalPlayer::Collect, &GoalPlayer::VisitFishers, &GoalPlayer::GoDiving}) {
            // Checked before each errand, because walking and waiting take time in which the phase
            // can change, and the errands expect the restaurant.
            if (!Glance::IsOnDeck()) return;
            ReadTheLesson();
            const double before = Time::Now();
            (this->*errand)();
            // Only an errand that used game time earns a pause; those that found nothing to do
            // pass at once.
            if (Time::Now() > before) _hands.Wait(_whim.Range(0.3f, 0.9f));  // A person looks round before going on.
        }
    }

    void Shop() {
        const std::optional<Purchase> next = NextPurchase();
        // Does not spend while the tutorial is asking for a dive.
        if (next && next->price <= Glance::Gold() && !IsToldToDive()) next->make(_hands);
    }

    void Wake() {
        const auto isAsleep = [](const NpcStaff& cat) { return cat.CurrentState() == FsmStateType::NpcSleep; };
        for (const NpcStaff* cat : All<NpcStaff>()) {
            // The list was made before the walking began, so each cat is looked at again when its
            // turn comes.
            if (isAsleep(*cat)) _hands.GoTo(PlaceOf(*cat), [&] { return !isAsleep(*cat); });
        }
    }

    void CarryDishes() {
        StructurePickupTableController* pass = Restaurant().GetPickupTable();
        // With no room on the pass the cat does not start collecting, as it could not put the
        // dishes down.
        if (!IsOpen(pass) || !pass->IsInputable()) return;
        // Once a server is hired, the cat helps only while the pass holds fewer than two dishes.
        // This stops only the fetching: dishes already in hand are still delivered below.
        const bool isNeeded = !HasHired(kHireServer) || pass->CuisineCount() < 2;
        const auto hasDish = [](const StructureCookingTableController& stove) {
            return IsOpen(&stove) && stove.IsCuisineExist();
        };
        // At most three stoves a round, and none once the cat carries six or more. A failed walk
        // ends the collecting but not the delivery.
        for (int visits = 0; isNeeded && visits < 3 && Player().CuisineCount() < 6; ++visits) {
            const StructureCookingTableController* stove = Nearest<StructureCookingTableController>(hasDish);
            if (!stove || !_hands.GoTo(BeaconOf(*stove))) break;
            _hands.WaitUntil([=] { return !stove->IsCuisineExist(); }, 1.5);
        }
        if (Player().CuisineCount() == 0 || !_hands.GoTo(BeaconOf(*pass))) return;
        _hands.WaitUntil([=] { return Player().CuisineCount() == 0 || !pass->IsInputable(); }, 3);
    }

    void TakeOrders() {
        const StructureOrderTableController* counter = Restaurant().GetOrderTable();
        const auto canSell = [=] {
            return counter->CustomerCount() > 0 && Restaurant().GetPickupTable()->CuisineCount() > 0;
        };
        // The order matters: canSell uses the counter, so IsOpen must rule out null first. A hired
        // cashier takes over this errand for good.
        if (!IsOpen(counter) || HasHired(kHireCashier) || !canSell() || !_hands.GoTo(counter->BeaconPosition())) return;
        _hands.WaitUntil([&] { return !canSell(); }, 8);
    }

    void Clean() {
        const auto isDirty = [](const StructureGuestTableController& table) {
            return table.IsDirtiedChairExist() && !table.IsCleaning();
        };
        // With a cleaner hired, the cat lends a hand only while CompletedPickupCustomerCount is
        // above 0, or during a lesson.
        if (HasHired(kHireCleaner) && Restaurant().CompletedPickupCustomerCount() == 0 && !Lesson()) return;
        for (int visits = 0; visits < 4 && Glance::IsOnDeck(); ++visits) {
            const StructureGuestTableController* table = Nearest<StructureGuestTableController>(isDirty);
            if (!table || !_hands.GoTo(table->GetTransform().Find("Working/Tips")->Position2D())) return;
            _hands.WaitUntil([=] { return !table->IsDirtiedChairExist(); }, 5);
        }
    }

    void Collect() {
        const std::optional<Purchase> next = NextPurchase();
        // Small piles are left to grow: with a next purchase of 600, only piles above 50 are
        // fetched. During a lesson, or with nothing left to buy, any coin is enough.
        const int worthTheWalk = next && !Lesson() ? next->price / 12 : 0;
        const auto isWorthIt = [=](const MoneyStackController& pile) { return CoinsOn(pile) > worthTheWalk; };
        for (int visits = 0; visits < 5 && Glance::IsOnDeck(); ++visits) {
            const MoneyStackController* pile = Nearest<MoneyStackController>(isWorthIt);
            if (!pile || !_hands.GoTo(PlaceOf(*pile))) return;
            _hands.WaitUntil([=] { return CoinsOn(*pile) == 0; }, 4);
        }
    }

    void VisitFishers() {
        for (const NpcFisher* fisher : All<NpcFisher>()) {
            // Fewer than four fish are not worth a visit, and an unreachable fisher does not stop
            // the visits to the others.
            if (fisher->CatchCount() < 4 || !_hands.GoTo(PlaceOf(*fisher))) continue;
            _hands.WaitUntil([=] { return fisher->CatchCount() == 0; }, 4);
        }
    }

    // Decides whether staying on deck still pays. The cat leaves if it cannot shop and either has
    // no open stove, has nothing to cook or serve, or could offer something much better after a
    // dive.
    void GoDiving() {
        const auto [inStock, everCaught] = BestPrices();
        const std::optional<Purchase> next = NextPurchase();
        const bool canShop = next && next->price <= Glance::Gold();
        const bool hasKitchen = std::ranges::any_of(All<StructureCookingTableController>(), IsOpen);
        const bool hasDishes = Player().CuisineCount() > 0 || Restaurant().GetCookingTableExistCuisine() ||
                               Restaurant().GetPickupTable()->CuisineCount() > 0;
        // Better means at least twice the price: 40 in stock against 80 unlocked is enough, 41 is
        // not. This also needs more than 120 seconds on deck, and the next line adds that the cat
        // holds no dishes.
        const bool wantsBetter = !Lesson() && inStock * 2 <= everCaught && Time::Now() - _surfacedAt > kShortestShift;
        const bool isLarderPoor = (inStock == 0 && !hasDishes) || (wantsBetter && Player().CuisineCount() == 0);
        // Counts such rounds in a row; one round with a reason to stay sets it back to 0. Outside
        // lessons the first is enough, during a lesson it takes the 61st, and a direct order to
        // dive skips the count.
        _idleRounds = !canShop && (isLarderPoor || !hasKitchen) ? _idleRounds + 1 : 0;

        // The tutorial gets a moment to say what it wants.
        if (!IsToldToDive() && _idleRounds <= (Lesson() ? 60 : 0)) return;
        _idleRounds = 0;
        // at(0) throws if no hatch is switched on, so this relies on the deck having one.
        _hands.GoTo(PlaceOf(*All<StructureHatchManholeController>().at(0)));
        _hands.WaitUntil(Glance::IsDiving, 4);
    }

    void Hunt() {
        // During a lesson the dive stays shallow, whatever the gear allows.
        _diver.Dive(Lesson() != nullptr);
        _surfacedAt = Time::Now();
    }

    Session& _session;
    Hands _hands;
    RandomSource _whim;
    // Keeps references to the two members above, so a copied or moved GoalPlayer would have a
    // diver that still uses the old object's hands.
    Diver _diver{_hands, _whim};
    const TutorialMemberBase* _stepRead = nullptr;
    int _idleRounds = 0;
    double _surfacedAt = 0;
};

}  // namespace

void PlayForTheGoal(Session& session, std::uint64_t seed) {
    GoalPlayer(session, seed).Play();
}

}  // namespace saltpaw
