#pragma once

#include <vector>

#include "framework/core/combat/IAttacker.h"
#include "framework/core/combat/IHitable.h"
#include "framework/core/pool/RecycleObject.h"
#include "game/player/AttackSystem.h"
#include "game/player/DivingJumpSystem.h"
#include "game/player/ExitDivingSystem.h"
#include "game/player/MoveSystem.h"
#include "game/player/OxygenSystem.h"
#include "game/player/StatusSystem.h"
#include "game/tycoon/cooking/CookingSystem.h"
#include "game/tycoon/cooking/ICooker.h"
#include "game/view/cat/CatAnimationSystem.h"
#include "game/view/flash/ColorEffectSystem.h"

namespace saltpaw {

class CatCharacter;
class CuisineObject;
class CuisineStackController;
class FXController;
class NavAgent;

/// The player's cat. It owns one system for each concern, and switches them between the deck and the sea. The rest of
/// the game speaks to it through the `PlayerManager`.
class PlayerController final : public Component, public ICooker, public IAttacker, public IHitable {
public:
    void Describe(Fields& fields) override;

    /// Leaves the cat switched off until it first enters the restaurant.
    void Initialize();
    /// Publishes each upgrade of the save as if it had just been bought.
    void LoadData();

    void OnEnterTycoon(Transform* parent, Vec3 pos);
    void OnLeaveTycoon(Transform* parent);
    /// The dishes that it carries are lost.
    void OnEnterDiving(Transform* parent, Vec3 divingPos);
    void OnLeaveDiving(Transform* parent);

    Tween DoJumpDiving();
    /// Starts surfacing.
    void ExitDiving();
    void OnCompleteOxygen() { ExitDiving(); }
    void OnDie() { ExitDiving(); }

    bool IsMoving() const { return moveSystem.IsMoving(); }
    void SetPosition(Vec3 position);
    Vec3 GetFloatingTextPoint() const { return floatingTextPoint->Position(); }

    int CuisineCount() const;
    /// There is room, and the tutorial has come far enough.
    bool IsAddableCuisine() const;
    void AddCuisine(CuisineObject& cuisine);
    bool IsPopable() const;
    CuisineObject* PopCuisineObject();

    void OnStartGathering();
    void OnEndGathering();
    void OnStartClean() { SetCleaning(true); }
    void OnEndClean() { SetCleaning(false); }

    void GetBuffSpeedUp(float value, float duration) { moveSystem.GetBuffSpeedUp(value, duration); }
    void GetBuffOxygenRecovery(float duration) { _oxygenSystem.GetBuffOxygenRecovery(duration); }

    Transform& GetTransform() const override { return Component::GetTransform(); }
    int CurrentHp() const override { return statusSystem.CurrentHp(); }
    int MaxHp() const override { return statusSystem.MaxHp(); }
    float FxScale() const override { return 0; }
    IAttacker* LatestAttacker() const override { return _latestAttacker; }
    bool IsHitable() const override { return CurrentHp() > 0; }
    /// A hit that comes right after another is ignored. The last of its health sends the cat up.
    void TakeHit(const AttackInfo& attackInfo) override;
    void SoftDie() override {}
    void ForceDie() override {}

    int RecipeID() const override { return _cookingSystem.RecipeID(); }
    CookerActionType ActionType() const override { return _cookingSystem.ActionType(); }
    Transform& CookerTransform() const override { return GetTransform(); }
    SceneObject& CookerObject() const override { return Object(); }
    void OnOrder(int orderRecipeID) override { _cookingSystem.OnOrder(orderRecipeID); }
    void OnCookingComplete(int cookedRecipeID) override { _cookingSystem.OnCookingComplete(cookedRecipeID); }
    int OnArrivedPickupTable() override { return _cookingSystem.OnArrivedPickupTable(); }

private:
    void OnPhysicsStep() override;
    void OnDisable() override { attackSystem.StopAttackMode(); }
    void OnUpgrade(const UpgradeCharacterData&) { ApplyStats(StatusType::MoveSpeedTycoon); }

    /// Switches the cat off and puts it there, whole and facing right.
    void Arrive(Transform* parent, Vec3 position, Vec3 modelPosition);
    void ApplyStats(StatusType speedType);
    void ShowTycoonObjects(bool isShown);
    void SetCleaning(bool isCleaning);
    void OnSplash();

    Ref<Body2D> rigid;
    Ref<Collider2D> collider;
    Ref<NavAgent> agent;
    Ref<Transform> model;
    Ref<Transform> modelCenter;
    Ref<Transform> floatingTextPoint;
    std::vector<Ref<SceneObject>> tycoonObjects;  ///< What it has only on land.
    Ref<CatCharacter> character;
    Ref<Animator> animator;
    Ref<CuisineStackController> cuisineStackController;

    PlayerSystem::StatusSystem statusSystem;
    MoveSystem moveSystem;
    PlayerSystem::AttackSystem attackSystem;
    DivingJumpSystem divingJumpSystem;
    ExitDivingSystem exitDivingSystem;
    ColorEffectSystem colorEffectSystem;
    CatAnimationSystem _animatorSystem;
    Tycoon::Cooking::CookingSystem _cookingSystem;
    OxygenSystem _oxygenSystem;

    Lease<FXController> _fxRunSmoke;
    Lease<FXController> _fxSwimBubble;
    Ref<IAttacker> _latestAttacker;
    double _ignoreHitTime = 0;
};

}  // namespace saltpaw
