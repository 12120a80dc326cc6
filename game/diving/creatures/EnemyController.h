#pragma once

#include <vector>

#include "framework/core/ShakeSystem.h"
#include "framework/core/combat/IAttacker.h"
#include "framework/core/combat/IHitable.h"
#include "game/ai/BaseAi.h"
#include "game/ai/FsmControlSystem.h"
#include "game/data/tables/EnemyBehaviorDatatable.h"
#include "game/data/tables/SkillFunctionDatatable.h"
#include "game/diving/creatures/EnemyAttackSystem.h"
#include "game/diving/creatures/EnemyStatusSystem.h"
#include "game/view/flash/ColorEffectSystem.h"
#include "game/view/systems/AreaMinMaxCalculateSystem.h"
#include "game/view/systems/DirectionRotateSystem.h"

namespace saltpaw {

class FXController;
class PlayerDetector;
class SpriteRenderer;

/// A sea creature: spawned into the dive to be hunted, or thrown about in the restaurant and kept in its aquarium.
///
/// Its id names its rows in the behaviour, status and drop tables, and is the item that a fisher's catch adds.
class EnemyController final : public BaseAi, public IAttacker, public IHitable {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void Restore() override;

    /// Brings it to life where it stands. `onDie` replaces all handlers of `OnDieEvent`.
    void OnSpawn(const AreaMinMaxCalculateSystem& area, Handler<EnemyController&> onDie);
    /// Makes it a mere picture that others may move.
    void OnStartThrow();
    /// Lets a thrown creature roam in the tank.
    void OnArrivedAquarium(const AreaMinMaxCalculateSystem& area);

    Transform& GetTransform() const override { return Component::GetTransform(); }
    int CurrentHp() const override { return statusSystem.CurrentHp(); }
    int MaxHp() const override { return statusSystem.MaxHp(); }
    float FxScale() const override { return fxScale; }
    IAttacker* LatestAttacker() const override { return _latestAttacker; }
    bool IsHitable() const override { return CurrentHp() > 0; }
    void TakeHit(const AttackInfo& attackInfo) override;
    /// Both skip the flight to the cat, and drop nothing.
    void SoftDie() override;
    void ForceDie() override { SoftDie(); }

    int EnemyAbilityId() const { return enemyAbilityId; }
    const EnemyBehaviorDatatable& BehaviorData() const { return *_behaviorData; }
    const SkillFunctionDatatable& SkillData() const { return *_skillData; }
    float GetStatus(StatusType statusType) const { return statusSystem.GetStatusValue(statusType); }
    /// Where it patrols.
    const AreaMinMaxCalculateSystem& SpawnedAreaMinMax() const { return _spawnedAreaMinMax; }
    SpriteRenderer& GetSpriteRenderer() const { return *spriteRenderer; }
    Transform& Model() const;

    FsmStateType CurrentState() const { return _fsmControlSystem.CurrentFsmStateType(); }
    bool HasState(FsmStateType stateType) const { return _fsmControlSystem.GetFsmState(stateType) != nullptr; }
    void ChangeState(FsmStateType stateType) override { _fsmControlSystem.ChangeState(stateType); }

    // For its states.

    /// Flees if it can, else chases. `isIdleDetect` says that the cat took it by surprise.
    void OnEngage(bool isIdleDetect);
    bool TryAttackState() { return _attackSystem.TryAttackState(); }
    void UpdateSpriteDirection(Vec2 direction);
    /// Plays a pooled effect that stays on its model.
    FXController* PlayOnModel(std::string_view effect) const;
    /// Drops its items, and goes back to the pool.
    void OnDieComplete();

    /// Raised when its health reaches zero, and then cleared.
    Event<EnemyController&> OnDieEvent;

private:
    void BuildStates();
    void OnDie();
    /// Whether shots hit it, it can bite, and the navigation mesh holds it.
    void SetSolid(bool isSolid);

    int enemyAbilityId = 1000;
    float fxScale = 1;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider2D> collider2D;
    Ref<Transform> floatingTextPoint;
    Ref<PlayerDetector> playerDetector;
    bool useUpdateRotation = true;       ///< Whether it tilts towards its way, or only turns left and right.
    std::vector<FsmStateType> fsmTypes;  ///< What it can do besides idling and dying.
    EnemySystem::StatusSystem statusSystem;
    DirectionRotateSystem directionRotateSystem;
    ShakeSystem shakeSystem;
    ColorEffectSystem colorEffectSystem;

    const EnemyBehaviorDatatable* _behaviorData = nullptr;
    const SkillFunctionDatatable* _skillData = nullptr;
    AreaMinMaxCalculateSystem _spawnedAreaMinMax;
    Ref<IAttacker> _latestAttacker;
    EnemySystem::AttackSystem _attackSystem;
    FsmControlSystem<EnemyController> _fsmControlSystem;
};

}  // namespace saltpaw
