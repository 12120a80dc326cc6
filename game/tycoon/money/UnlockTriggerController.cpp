/*
 * Takes gold from a player who stands still on the pad and unlocks the structure when the debt
 * reaches zero. Entering the trigger starts StartPayTask, which waits for a standstill and then
 * lets ProcessPayment draw instalments until it is interrupted or done. The debt, the inventory
 * and the onPayed report change together at each instalment, while the coins only bring the shown
 * price down as they land. Leaving the trigger or disabling the pad cancels the task through
 * _tokenSource.
 */
#include "game/tycoon/money/UnlockTriggerController.h"

#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/text/WorldText.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/services/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/AllTagAndLayer.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/money/MoneyObjectController.h"
#include "game/view/markers/PointerArrowController.h"
#include "game/view/systems/PlayerDetector.h"

namespace saltpaw {
namespace {

constexpr float kSignDuration = 0.25f;

int OwnedGold() {
    return CoreDB().ItemDB.GetItemCount(ItemDatabase::GOLD_COIN);
}

bool IsPlayerMoving() {
    return Player().IsMoving();
}

}  // namespace

void UnlockTriggerController::Describe(Fields& fields) {
    fields("playerDetector", playerDetector);
    fields("popupObj", popupObj);
    fields("needGoldCountText", needGoldCountText);
}

void UnlockTriggerController::Initialize(int needGoldCount, Handler<int> onPayed, Handler<> onUnlock) {
    UpdateUnlockCost(needGoldCount);
    _onPayed = std::move(onPayed);
    _onUnlock = std::move(onUnlock);
    _moneyThrowDelay = CommonConfigContainer<float>::GetValue(AllString::DelayThrowMoneyPay);
    _drainInit = CommonConfigContainer<int>::GetValue(AllString::MoneyDrainInit);
    _drainGrowth = CommonConfigContainer<float>::GetValue(AllString::MoneyDrainGrowth);

    if (playerDetector)
        playerDetector->Initialize([this](Collider2D&) { ShowSign(); }, [this](Collider2D&) { HideSign(); });
    Object().SetActive(true);
    popupObj->SetActive(false);
}

void UnlockTriggerController::UpdateUnlockCost(int needGoldCount) {
    // The text is rewritten only when the price differs from the one held.
    if (std::exchange(_needGoldCount, needGoldCount) != needGoldCount) ShowCost();
}

void UnlockTriggerController::OnEnterTycoon() {
    // The event tells only of later changes, so the gold already owned is checked here.
    UpdatePointArrow();
    EventSystem::OnChangeItemAmount() += {this, &UnlockTriggerController::OnChangeItemAmount};
}

void UnlockTriggerController::OnLeaveTycoon() {
    EventSystem::OnChangeItemAmount() -= {this, &UnlockTriggerController::OnChangeItemAmount};
}

void UnlockTriggerController::OnDisable() {
    StopPayTask();
    _pointerArrow.Restore();
}

void UnlockTriggerController::UpdatePointArrow() {
    if (!Object().IsActiveInHierarchy()) return;
    // Exactly enough gold counts as enough: with 100 owed, 100 owned shows the arrow and 99 puts
    // it away.
    if (OwnedGold() < _needGoldCount) return _pointerArrow.Restore();
    if (_pointerArrow) return;

    _pointerArrow = Pools().PointerArrow.GetDefaultObject();
    if (_pointerArrow) _pointerArrow->ShowArrow(GetTransform().Position(), ArrowType::BigYellow);
}

void UnlockTriggerController::OnTriggerEnter(Collider2D& other) {
    if (!other.HasTag(AllTagAndLayer::PLAYER) || _needGoldCount <= 0) return;
    // Cancelling the earlier task before a new token is made keeps two tasks from draining the
    // same purse.
    StopPayTask();
    StartPayTask(_tokenSource.Restart()).Forget();
}

void UnlockTriggerController::OnTriggerExit(Collider2D& other) {
    if (other.HasTag(AllTagAndLayer::PLAYER)) StopPayTask();
}

Task<> UnlockTriggerController::StartPayTask(CancellationToken token) {
    // A pad that appears under a resting cat must not help itself.
    co_await WaitUntil(IsPlayerMoving, token);
    while (true) {
        // The loop has no exit of its own and ends by cancellation. Waiting a frame on each pass
        // also keeps it from spinning while the player moves or has no gold.
        co_await NextFrame(token);
        if (IsPlayerMoving() || OwnedGold() < 1) continue;

        _coinSound.Stop();
        _coinSound = SoundManager::Instance()->PlaySFX(AllString::Sfx_BeaconDeposit, false, true);
        co_await ProcessPayment(token);
    }
}

Task<> UnlockTriggerController::ProcessPayment(CancellationToken token) {
    // The count starts at 1 in each run, so moving and stopping again brings the instalments back
    // to their smallest.
    for (int index = 1; _needGoldCount > 0; ++index) {
        co_await Delay(_moneyThrowDelay, token);
        const int maxValidGold = CalculateMaxValidGold();
        // The cap keeps an instalment within both debt and purse. With a start of 1, a growth of
        // 1.5, a debt of 10 and ample gold, the instalments are 1, 2, 3 and then 4, where the
        // formula alone would give 5.
        const int amount = std::min(CalculateTickAmount(index), maxValidGold);
        if (!IsValid(maxValidGold, amount)) {
            std::exchange(_coinSound, {}).Stop();
            break;
        }

        CreateAndMoveMoneyObject();
        // The debt falls first, or the arrow would compare the new purse with the old price.
        _needGoldCount -= amount;
        CoreDB().ItemDB.DecreaseItem(ItemDatabase::GOLD_COIN, amount);
        _onPayed(_needGoldCount);
    }

    // Repeats the last figure, so onPayed must bear hearing the same remainder twice, zero
    // included.
    _onPayed(_needGoldCount);
    if (_needGoldCount > 0) co_return;
    // Unlocks without waiting for the coins still in flight.
    OnMoneyArrivedComplete();
    StopPayTask();
}

void UnlockTriggerController::StopPayTask() {
    std::exchange(_coinSound, {}).Stop();
    _tokenSource.Cancel();
}

int UnlockTriggerController::CalculateTickAmount(int index) const {
    constexpr int kMost = std::numeric_limits<int>::max();
    const float amount = std::floor(std::pow(_drainGrowth, static_cast<float>(index)) * static_cast<float>(_drainInit));
    // Converting a float beyond the range of int is undefined, so large amounts stop at the
    // greatest int. As a float that limit rounds up to 2^31, which is why the test is strictly
    // less than.
    return amount < static_cast<float>(kMost) ? static_cast<int>(amount) : kMost;
}

int UnlockTriggerController::CalculateMaxValidGold() const {
    return std::min(_needGoldCount, OwnedGold());
}

bool UnlockTriggerController::IsValid(int maxValidGold, int subAmountByTick) const {
    return maxValidGold != 0 && OwnedGold() >= subAmountByTick && !IsPlayerMoving();
}

void UnlockTriggerController::CreateAndMoveMoneyObject() {
    MoneyObjectController* coin = Pools().MoneyObject.GetDefaultObject();
    // Without a coin the payment still goes through, since the debt and the purse are settled by
    // the caller.
    if (!coin) return;
    coin->UpdateMoney(nullptr, Player().GetPositionVec3(), 0, {this, &UnlockTriggerController::OnCoinLanded});
    coin->MoveTo(GetTransform());
}

void UnlockTriggerController::OnCoinLanded() {
    // Shows the debt as it stands now, which may already include instalments whose coins have yet
    // to land.
    ShowCost();
    OnMoneyArrivedComplete();
}

void UnlockTriggerController::OnMoneyArrivedComplete() {
    // Reached both from the end of a payment and from each landing coin. The flag is set before
    // anything else happens, so coins that land after the unlock change nothing.
    if (_needGoldCount > 0 || _isUnlocked) return;
    _isUnlocked = true;
    Object().SetActive(false);
    _onUnlock();
}

void UnlockTriggerController::ShowCost() {
    needGoldCountText->SetText(std::to_string(_needGoldCount));
}

void UnlockTriggerController::ShowSign() {
    // An unfinished HideSign must be killed first, or its end would switch off the sign that is
    // being shown.
    _popupObjScaleHandle.Kill();
    popupObj->SetActive(true);
    popupObj->GetTransform().SetLocalScale(Vec3(0));
    _popupObjScaleHandle = Tween::Scale(popupObj->GetTransform(), Vec3(1), kSignDuration).SetEase(Ease::InOutBounce);
}

void UnlockTriggerController::HideSign() {
    _popupObjScaleHandle.Kill();
    popupObj->SetActive(true);
    _popupObjScaleHandle =
        Tween::Scale(popupObj->GetTransform(), Vec3(0), kSignDuration).SetEase(Ease::InOutBounce).OnComplete([this] {
            popupObj->SetActive(false);
        });
}

}  // namespace saltpaw
