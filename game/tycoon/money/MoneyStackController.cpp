/*
 * Keeps a pile of coins in step with the saved values of one structure and hands them to the
 * player. New money is laid on top and written to the save, while LoadData lays out what the save
 * already holds. When the player enters the trigger, the delay system takes coins from the top;
 * each value waits in _flyingValues until OnCoinArrived turns it into gold. Initialize must run
 * first, since it sets the structure id that the save calls use.
 */
#include "game/tycoon/money/MoneyStackController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/data/DataManager.h"
#include "game/shell/AllString.h"
#include "game/shell/AllTagAndLayer.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/money/MoneyObjectController.h"

namespace saltpaw {
namespace {

// Takes out a single match, so equal values are counted one by one.
bool RemoveOne(std::vector<int>& values, int value) {
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) return false;
    values.erase(found);
    return true;
}

}  // namespace

void MoneyStackController::Describe(Fields& fields) {
    fields("orderPoint", orderPoint);
    fields("rightGap", rightGap);
    fields("upGap", upGap);
    fields("stackGap", stackGap);
}

void MoneyStackController::Initialize(int structureId) {
    _structureId = structureId;
    // CollectTopCoin takes the last coin without checking that there is one, so the first handler,
    // which tells whether any are left, must stay in step with it.
    _delayActionSystem.Initialize([this] { return !_moneyObjects.empty(); }, {}, {}, [this] { CollectTopCoin(); },
                                  CommonConfigContainer<float>::GetValue(AllString::DelayThrowMoneyGet));
}

void MoneyStackController::LoadData() {
    const std::vector<int>* saved = CoreDB().OngoingDB.GetMoneyStackValues(_structureId);
    if (!saved) return;

    // A coin that is still in the air from the last visit will pay by itself.
    std::vector<int> flying = _flyingValues;
    // Each flying value cancels one saved entry of the same amount. With 5, 5 and 8 saved and one
    // 5 in the air, a 5 and the 8 are laid out.
    for (const int value : *saved) {
        if (!RemoveOne(flying, value)) _PutMoney(value, true);
    }
}

void MoneyStackController::Clear() {
    for (Coin& coin : _moneyObjects) coin.object.Restore();
    _moneyObjects.clear();
}

void MoneyStackController::_PutMoney(int moneyValue, bool isLoadData) {
    MoneyObjectController& coin = *Ref(Pools().MoneyObject.GetDefaultObject());
    const int index = static_cast<int>(_moneyObjects.size());
    _moneyObjects.push_back({.object = &coin, .value = moneyValue});
    coin.ShowEffect();
    coin.UpdateMoney(&GetTransform(), PlaceOf(index), index, [this, moneyValue] { OnCoinArrived(moneyValue); });
    // A loaded coin is in the save already, and adding it again would double its value.
    if (!isLoadData) CoreDB().OngoingDB.OnAddMoneyStack(_structureId, moneyValue);
}

Vec3 MoneyStackController::PlaceOf(int index) const {
    const int layer = index / 4;
    const bool isRight = index % 2 == 1;
    const bool isBack = index % 4 < 2;
    const Vec2 offset{isRight ? rightGap : 0, stackGap * static_cast<float>(layer) + (isBack ? upGap : 0)};
    return ToVec3(orderPoint->Position2D() + offset);
}

bool MoneyStackController::IsValid(const Collider2D& other) const {
    return other.HasTag(AllTagAndLayer::PLAYER);
}

void MoneyStackController::OnTriggerEnter(Collider2D& other) {
    if (!IsValid(other)) return;
    // Set before the action starts, because CollectTopCoin dereferences it.
    _target = other.GetTransform();
    _delayActionSystem.StartAction();
}

void MoneyStackController::OnTriggerExit(Collider2D& other) {
    if (IsValid(other)) _delayActionSystem.StopAction();
}

void MoneyStackController::CollectTopCoin() {
    const Coin coin = _moneyObjects.back();
    // Once off the pile the coin is out of reach of Clear, so leaving does not cut its flight
    // short.
    _moneyObjects.pop_back();
    _flyingValues.push_back(coin.value);
    coin.object->MoveTo(*_target);
}

void MoneyStackController::OnCoinArrived(int moneyValue) {
    RemoveOne(_flyingValues, moneyValue);
    CoreDB().OngoingDB.OnRemoveMoneyStack(_structureId, moneyValue);
    CoreDB().ItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, moneyValue);
}

}  // namespace saltpaw
