#pragma once

#include "engine/audio/SoundHandle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {

class PlayerDetector;
class PointerArrowController;
class WorldText;

/// The pay pad of a locked structure. While the cat stands still on it, gold drains in growing instalments. Each is
/// reported as it leaves the inventory, so what is owed and what is owned agree whenever the game is saved; the flying
/// coins are only for show.
class UnlockTriggerController final : public Component {
public:
    void Describe(Fields& fields) override;
    /// `onPayed` hears what is still owed, and `onUnlock` is called once, when that is nothing.
    void Initialize(int needGoldCount, Handler<int> onPayed, Handler<> onUnlock);
    void UpdateUnlockCost(int needGoldCount);

    void OnEnterTycoon();
    void OnLeaveTycoon();
    /// An arrow stands over a visible pad that the cat could pay in full.
    void UpdatePointArrow();

    /// The size of a run's instalment, counted from 1.
    int CalculateTickAmount(int index) const;

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void OnDisable() override;
    void OnChangeItemAmount(const EmptyData&) { UpdatePointArrow(); }

    Task<> StartPayTask(CancellationToken token);
    /// Pays until the cat moves, the gold runs out or nothing is owed.
    Task<> ProcessPayment(CancellationToken token);
    void StopPayTask();
    int CalculateMaxValidGold() const;
    bool IsValid(int maxValidGold, int subAmountByTick) const;
    void CreateAndMoveMoneyObject();
    void OnCoinLanded();
    void OnMoneyArrivedComplete();

    void ShowCost();
    void ShowSign();
    void HideSign();

    Ref<PlayerDetector> playerDetector;  ///< Wider than the pad; optional.
    Ref<SceneObject> popupObj;           ///< The sign that shows while the cat is that near.
    Ref<WorldText> needGoldCountText;

    int _needGoldCount = 0;
    Handler<int> _onPayed;
    Handler<> _onUnlock;
    float _moneyThrowDelay = 0.02f;
    int _drainInit = 1;
    float _drainGrowth = 1.5f;
    bool _isUnlocked = false;
    Tween _popupObjScaleHandle;
    CancellationSource _tokenSource;
    Lease<PointerArrowController> _pointerArrow;
    SoundHandle _coinSound;
};

}  // namespace saltpaw
