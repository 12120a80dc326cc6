#pragma once

#include "game/tycoon/structures/BaseStructureController.h"
#include "game/tycoon/structures/guest/CleanSystem.h"
#include "game/tycoon/structures/guest/CustomerControlSystem.h"
#include "game/tycoon/structures/guest/DirtySystem.h"
#include "game/view/systems/DelayActionSystem.h"

namespace saltpaw {

/// Where customers eat and tip. A seat is free, then taken, then dirty until the cat or a cleaner has cleaned it.
class StructureGuestTableController final : public BaseStructureController {
public:
    void Describe(Fields& fields) override;
    void Unlock(bool useEffect) override;

    /// Whether a seat is both free and clean.
    bool IsExitEmptyChair() const;
    int UsingChairCount() const { return _customerControlSystem.UsingChairCount(); }
    void OnDepartCustomer(NpcCustomer& customer) { _customerControlSystem.OnDepartCustomer(customer); }

    int DirtiedChairCount() const { return _dirtySystem.DirtiedChairCount(); }
    bool IsDirtiedChairExist() const { return _dirtySystem.IsExistDirtiedChair(); }
    bool IsCleaning() const { return cleanSystem.IsCleaning(); }
    /// Cleans all dirty chairs, each in `duration` seconds.
    void OnStartCleaning(float duration, bool isPlayer) { cleanSystem.OnStartClean(duration, isPlayer); }
    void OnStopCleaning() { cleanSystem.OnStopClean(); }

private:
    void OnOnceInitialize() override;
    void OnLoadData() override;
    void _OnLeaveTycoon() override;
    void OnEnterBeaconPlayer(Collider2D& other) override;
    void OnExitBeaconPlayer(Collider2D& other) override;

    void OnCompleteEating(Transform& chair);
    void OnCompleteCleanChair(Transform& chair);
    void StartPlayerCleaning();
    void KeepPlayerCleaning();
    void StopPlayerCleaning();

    Ref<MoneyStackController> moneyStackController;  ///< For the tips; optional.
    std::vector<PointData> pointData;                ///< The best seat first.
    Structure::GuestTable::CleanSystem cleanSystem;

    Structure::GuestTable::CustomerControlSystem _customerControlSystem;
    Structure::GuestTable::DirtySystem _dirtySystem;
    DelayActionSystem _playerCleanDelayActionSystem;
    float _cleaningTime = 0;  ///< The cat's, for one chair.
    bool _isPlayerTryClean = false;
};

}  // namespace saltpaw
