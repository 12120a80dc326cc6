/*
 * Lists what can be bought at the moment and picks the offer with the lowest weighted price. Pads,
 * staff and diving gear each add offers that carry a price, a reluctance and a `make` function,
 * which walks and taps through the purchase. Whether there is enough gold is not checked here, so
 * that is up to the caller. The list is built anew on each call, and `make` refers to live
 * structures and table rows, which must outlast it.
 */
#include "tools/playtest/players/Shopping.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/tycoon/popups/boxes/HrToggleItemBox.h"
#include "game/tycoon/popups/boxes/OfferItemBox.h"
#include "game/tycoon/structures/pads/PopupPads.h"
#include "game/view/UIManager.h"
#include "game/view/hud/MainButtonHudUI.h"
#include "tools/playtest/players/Glance.h"
#include "tools/playtest/players/Hands.h"

namespace saltpaw {

namespace {

// Pads keep the default weight of 1. A first hire at 100 gold weighs 50 and goes before a pad at
// 60, while a further staff level at 100 weighs 300 and waits.
constexpr float kFirstHire = 0.5f;
constexpr float kStaffLevel = 3;
constexpr float kDivingGear = 1.6f;

const SceneObject& Screens() {
    return UIManager::Instance()->Object();
}

/// Taps the button of the open popup's row that has this title.
void BuyRow(Hands& hands, const std::string& title) {
    for (const OfferItemBox* row : Screens().GetComponentsInChildren<OfferItemBox>()) {
        const std::vector<Text*> texts = row->Object().GetComponentsInChildren<Text>();
        // The title must equal one of the row's texts exactly. If no row matches, nothing is
        // bought and the popups are closed all the same.
        if (std::ranges::count(texts, title, &Text::GetText) > 0)
            hands.Tap(*row->Object().GetComponentInChildren<Button>());
    }
    hands.CloseAllPopups();
}

void ListPads(std::vector<Purchase>& offers) {
    for (BaseStructureController* structure : Glance::All<BaseStructureController>()) {
        if (!structure->IsLocked() || !structure->PayPad()) continue;
        // A pad can be partly paid. With a cost of 500 and 120 still owed, the price is 120; with
        // no entry, or one of 0, the full cost applies.
        const int* owed = Glance::Save().ongoingData.structureRemainedUnlockCost.Find(structure->StructureId());
        offers.push_back({.price = owed && *owed > 0
                                       ? *owed
                                       : GetData<StructureDatatable>::Find(structure->StructureId()).unlockCost,
                          .make = [structure](Hands& hands) {
                              // A pad asks to be stepped on: standing there already is not enough.
                              const Vec2 pad = structure->PayPad()->GetTransform().Position2D();
                              if (Distance(Glance::CatPosition(), pad) < 0.5f) hands.GoTo(pad + Vec2(0.6f, 0));
                              // Arriving is not the end of it: the structure gets up to 5 seconds
                              // to unlock while the cat stands on the pad.
                              if (hands.GoTo(pad)) hands.WaitUntil([=] { return !structure->IsLocked(); }, 5);
                          }});
    }
}

void ListStaff(std::vector<Purchase>& offers) {
    const std::vector<HrDatatable>& kinds = GetData<HrDatatable>::FindAll();
    // The index also picks the popup's tab further down, so the table and the tabs must be in the
    // same order.
    for (std::size_t tab = 0; tab < kinds.size(); ++tab) {
        for (const int id : kinds[tab].buyItemIds) {
            const HrBuyDatatable& offer = GetData<HrBuyDatatable>::Find(id);
            const int level = Glance::LevelOfOffer(id);
            // Level 1 means not bought yet, so an offer with a condition stays hidden until the
            // other offer has been bought at least once.
            if (level >= offer.maxLevel || (offer.conditionId != 0 && Glance::LevelOfOffer(offer.conditionId) < 2))
                continue;
            // The price grows with the level: at a `levelPrice` of 50, going on from level 3 costs
            // 150.
            offers.push_back({.price = level * offer.levelPrice,
                              .reluctance = offer.conditionId == 0 && level == 1 ? kFirstHire : kStaffLevel,
                              .make = [&offer, tab](Hands& hands) {
                                  const Transform& hud =
                                      Screens().GetComponentInChildren<MainButtonHudUI>()->GetTransform();
                                  // Without the staff button there is no popup to buy from, so the
                                  // purchase is given up.
                                  if (!hands.Tap(*hud.Find("Staff")->Object().GetComponent<Button>())) return;
                                  const auto tabs = Screens().GetComponentsInChildren<HrToggleItemBox>();
                                  if (tab < tabs.size()) hands.Tap(*tabs[tab]);
                                  BuyRow(hands, offer.nameKey);
                              }});
        }
    }
}

void ListGear(std::vector<Purchase>& offers) {
    const auto* stall = Glance::CurrentStage().GetComponentInChildren<StructureUpgradeCharacterTableController>();
    if (!stall || stall->IsLocked()) return;
    const Vec2 mat = stall->GetTransform().Find("Working/Mat")->Position2D();
    for (const UpgradeInfoDatatable& upgrade : GetData<UpgradeInfoDatatable>::FindAll()) {
        const auto& costs = GetData<UpgradeCostDatatable>::FindGroup(upgrade.upgradeCostId);
        // Level 1 reads the first cost row. Past the last row nothing is left to buy, and a level
        // below 1 wraps to a huge index that the same test skips.
        const auto next = static_cast<std::size_t>(Glance::LevelOf(upgrade.statusType) - 1);
        if (next >= costs.size() || costs[next].level == 0) continue;
        offers.push_back({.price = costs[next].cost, .reluctance = kDivingGear, .make = [&upgrade, mat](Hands& hands) {
                              // Someone already close to the mat walks off it first, so that the
                              // cat steps onto it anew.
                              if (Distance(Glance::CatPosition(), mat) < 1.5f) hands.GoTo(mat + Vec2(2, 0));
                              hands.GoTo(mat);
                              // `BuyRow` looks for its row at once, so the popup needs this time
                              // to appear.
                              hands.Wait(0.8);
                              BuyRow(hands, upgrade.nameKey);
                          }});
    }
}

}  // namespace

std::optional<Purchase> NextPurchase() {
    std::vector<Purchase> offers;
    ListPads(offers);
    if (!BaseTutorialManager::Instance()->IsPlayingTutorial()) {
        ListStaff(offers);
        ListGear(offers);
    }
    if (offers.empty()) return std::nullopt;
    // On a tie the earliest offer wins, so pads go before staff and staff before gear.
    return *std::ranges::min_element(
        offers, {}, [](const Purchase& offer) { return static_cast<float>(offer.price) * offer.reluctance; });
}

}  // namespace saltpaw
