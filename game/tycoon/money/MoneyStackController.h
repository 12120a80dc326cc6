#pragma once

#include <vector>

#include "framework/core/pool/RecycleObject.h"
#include "game/view/systems/DelayActionSystem.h"

namespace saltpaw {

class MoneyObjectController;

/// A pile of earnings. While the cat stands in its trigger the coins fly over, the newest first. A coin stays in the
/// save until it arrives and becomes gold, so that its value is at every moment in exactly one of the two.
class MoneyStackController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(int structureId);

    int StructureId() const { return _structureId; }
    void PutMoney(int moneyValue) { _PutMoney(moneyValue, false); }
    /// Lays the saved coins out.
    void LoadData();
    /// Puts the coins away; the saved values stay.
    void Clear();

    bool IsValid(const Collider2D& other) const;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    struct Coin {
        Lease<MoneyObjectController> object;
        int value;
    };

    void _PutMoney(int moneyValue, bool isLoadData);
    Vec3 PlaceOf(int index) const;
    void CollectTopCoin();
    void OnCoinArrived(int moneyValue);

    Ref<Transform> orderPoint;  ///< The foot of the front left column.
    float rightGap = 1;         ///< To the right column.
    float upGap = 0.5f;         ///< To the back row.
    float stackGap = 0.2f;      ///< From one layer of four to the next.

    int _structureId = 0;
    DelayActionSystem _delayActionSystem;
    std::vector<Coin> _moneyObjects;
    std::vector<int> _flyingValues;
    Ref<Transform> _target;
};

}  // namespace saltpaw
