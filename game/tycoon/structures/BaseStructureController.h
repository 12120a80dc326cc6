#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class TycoonMapController;
class UnlockTriggerController;
struct StructureDatatable;

/// A fixed piece of the restaurant that can be bought and walked up to.
///
/// While it is locked it shows a pay pad, and hides the structures that its row says it leads to. Once unlocked, a
/// trigger on its own object is its beacon: each kind of structure does its own thing while the cat stands there.
///
/// The map calls `OnceInitialize` when it is made, and then `LoadData`, `OnEnterTycoon` and `OnLeaveTycoon` for each
/// visit. A structure whose id has no row is always unlocked.
class BaseStructureController : public RecycleObject {
public:
    void Describe(Fields& fields) override;

    /// Gives the structure's id. It may be called again.
    int OnceInitialize(TycoonMapController& map);
    void LoadData();
    void OnEnterTycoon();
    void OnLeaveTycoon();

    int StructureId() const { return structureId; }
    bool IsLocked() const { return _isLocked; }
    bool UseBeacon() const { return _useBeacon; }
    TycoonMapController& MapController() const { return *mapController; }
    /// Null for a structure that is not sold.
    UnlockTriggerController* PayPad() const { return unlockTriggerController; }

    /// Shows the state that `IsLocked` says, with what is still owed.
    void InitLockState(bool useEffect);
    void Lock();
    /// Also records the unlock, and asks for a save. An override calls this one first.
    virtual void Unlock(bool useEffect);
    void SetActivateChainStructure(bool value);

    void OnTriggerEnter(Collider2D& other) final;
    void OnTriggerExit(Collider2D& other) final;

protected:
    BaseStructureController() = default;

    virtual void OnOnceInitialize() {}
    virtual void OnLoadData() {}
    virtual void _OnEnterTycoon() {}
    virtual void _OnLeaveTycoon() {}
    virtual bool IsValidTrigger(Collider2D& other) const;
    virtual void OnEnterBeaconPlayer(Collider2D& /*other*/) {}
    virtual void OnExitBeaconPlayer(Collider2D& /*other*/) {}

    int structureId = 0;  ///< Keys its row, and its entries in the save.
    Ref<TycoonMapController> mapController;
    Ref<SceneObject> beacon;  ///< The mark on the floor; optional.

private:
    Ref<SceneObject> lockObject;
    Ref<SceneObject> unlockObject;
    Ref<UnlockTriggerController> unlockTriggerController;  ///< Optional.

    const StructureDatatable* _structureDatatable = nullptr;
    bool _isLocked = false;
    bool _useBeacon = true;
};

}  // namespace saltpaw
