/*
 * Carries a sea creature through its lives in the pool. InitializeByFactory wires its parts, and
 * OnSpawn starts a life with full health in the idle state. From there the states drive it,
 * calling back into methods such as OnEngage. A deadly TakeHit raises the death event and changes
 * to FishDie, and OnDieComplete later drops the items and restores it; SoftDie goes to Restore
 * directly.
 */
#include "game/diving/creatures/EnemyController.h"

#include <string>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Utility.h"
#include "framework/core/combat/AttackInfo.h"
#include "framework/data/GetData.h"
#include "game/ai/FsmFactory.h"
#include "game/data/StatusType.h"
#include "game/shell/AllString.h"
#include "game/view/Effects.h"
#include "game/view/ItemDropManager.h"
#include "game/view/systems/PlayerDetector.h"
#include "game/view/world/WorldUIManager.h"

namespace saltpaw {

void EnemyController::Describe(Fields& fields) {
    BaseAi::Describe(fields);
    fields("enemyAbilityId", enemyAbilityId);
    fields("fxScale", fxScale);
    fields("spriteRenderer", spriteRenderer);
    fields("collider2D", collider2D);
    fields("floatingTextPoint", floatingTextPoint);
    fields("playerDetector", playerDetector);
    fields("useUpdateRotation", useUpdateRotation);
    fields("fsmTypes", fsmTypes);
    fields("statusSystem", statusSystem);
    fields("directionRotateSystem", directionRotateSystem);
    fields("shakeSystem", shakeSystem);
    fields("colorEffectSystem", colorEffectSystem);
}

void EnemyController::InitializeByFactory(RestoreAction restore) {
    BaseAi::InitializeByFactory(std::move(restore));
    _behaviorData = &GetData<EnemyBehaviorDatatable>::Find(enemyAbilityId);
    // The behaviour row names the skill row, so it has to be found first.
    _skillData = &GetData<SkillFunctionDatatable>::Find(_behaviorData->skillFunctionId);

    playerDetector->Initialize({&_attackSystem, &EnemySystem::AttackSystem::OnBodyAttack}, {});
    BuildStates();
    statusSystem.InitializeStatuses(GetTransform(), enemyAbilityId);
    directionRotateSystem.Initialize(&Model());
    shakeSystem.Initialize(GetTransform());
    // Reads a stat, so the statuses must have been initialized before this.
    _attackSystem.Initialize(*this, GetStatus(StatusType::AttackPower));
    colorEffectSystem.InitializeByOnce(*this, Model());
    Agent().SetEnabled(false);
}

void EnemyController::BuildStates() {
    // Idling and dying are given to each creature, because OnSpawn and TakeHit change to them
    // without asking HasState.
    auto states = FsmFactory::GetFsmStates<EnemyController>({FsmStateType::FishIdle, FsmStateType::FishDie});
    for (const FsmStateType type : fsmTypes) states.push_back(FsmFactory::GetFsmState<EnemyController>(type));
    _fsmControlSystem.Initialize(*this, std::move(states));
}

void EnemyController::Restore() {
    SetSolid(false);
    _fsmControlSystem.CancelTask(true);
    WorldUIManager::Instance()->RemoveHpBarUI(&GetTransform());
    colorEffectSystem.StopAllColorEffect();
    shakeSystem.Stop();  // It would drag a creature that is reused at once back to where it died.
    BaseAi::Restore();
}

void EnemyController::OnSpawn(const AreaMinMaxCalculateSystem& area, Handler<EnemyController&> onDie) {
    _spawnedAreaMinMax = area;
    // A reused creature may still hold handlers from an earlier life, which would otherwise be
    // called at its next death.
    OnDieEvent.Clear();
    OnDieEvent += std::move(onDie);
    SetSolid(true);
    spriteRenderer->color = Color::White();
    // Health is filled before the first state starts, since IsHitable takes a creature at 0 for
    // dead.
    statusSystem.OnSpawn();
    ChangeState(FsmStateType::FishIdle);
}

void EnemyController::OnStartThrow() {
    SetSolid(false);
    spriteRenderer->color = Color::White();
}

void EnemyController::OnArrivedAquarium(const AreaMinMaxCalculateSystem& area) {
    _spawnedAreaMinMax = area;
    // Only the agent is switched on here, not SetSolid: the collider and the detector stay off as
    // OnStartThrow left them, so in the tank it can neither be shot nor bite.
    Agent().SetEnabled(true);
    ChangeState(FsmStateType::FishIdle);
}

Transform& EnemyController::Model() const {
    return spriteRenderer->GetTransform();
}

void EnemyController::OnEngage(bool isIdleDetect) {
    if (HasState(FsmStateType::FishRunaway)) {
        ChangeState(FsmStateType::FishRunaway);
    } else if (HasState(FsmStateType::FishChase)) {
        if (isIdleDetect) PlayOnModel(AllString::FX_SurpirseEnemy);
        ChangeState(FsmStateType::FishChase);
    } else {
        Log::Error(EnemySystem::AttackSystem::kCannotEngage);
    }
}

void EnemyController::UpdateSpriteDirection(Vec2 direction) {
    if (useUpdateRotation) {
        directionRotateSystem.UpdateRot(direction);
    } else {
        directionRotateSystem.UpdateDirX(direction);
    }
}

FXController* EnemyController::PlayOnModel(std::string_view effect) const {
    return PlayEffect(effect, Model().Position(), &Model());
}

void EnemyController::TakeHit(const AttackInfo& attackInfo) {
    // At 0 health further hits are ignored, so one life cannot be ended twice by damage.
    if (!IsHitable()) return;
    const int damage = attackInfo.PowerInfo.Damage;
    _latestAttacker = attackInfo.Attacker;
    statusSystem.DecreaseHp(damage);

    // Shows the damage of the hit, not the health lost: 50 against a creature with 20 left still
    // reads 50.
    ShowFloatingText(AllString::FloatingTextDefault, std::to_string(damage), floatingTextPoint->Position());
    PlayOnModel(AllString::FX_Hit);
    colorEffectSystem.DoColorEffect();
    // Health was above 0 on entry, so a false answer now means that this very hit killed it.
    if (IsHitable()) return;

    Utility::OnStarVibrate();
    OnDie();
    ChangeState(FsmStateType::FishDie);
}

void EnemyController::SoftDie() {
    OnDie();
    Restore();
}

void EnemyController::OnDie() {
    // Takes the handlers out before calling them, so they run once even though a kill gets here
    // twice, from TakeHit and from OnDieComplete. For a creature of EnemySpawner the handler is
    // Release, which frees its place while the death still plays.
    std::exchange(OnDieEvent, {})(*this);
    SetSolid(false);
    statusSystem.OnDie();
    shakeSystem.Shake();
}

void EnemyController::OnDieComplete() {
    ItemDropManager::Instance().DropItem(enemyAbilityId, true);
    // After a kill by TakeHit no handler is left to call, and Restore stops the shake that this
    // starts.
    OnDie();
    Restore();
}

void EnemyController::SetSolid(bool isSolid) {
    collider2D->SetEnabled(isSolid);
    playerDetector->Object().SetActive(isSolid);  // A catch that flies to the cat must not bite it.
    Agent().SetEnabled(isSolid);
}

}  // namespace saltpaw
