/*
 * Carries the cat through deck, leap, dive and rise by switching its subsystems on and off in
 * step. `Initialize` comes first; after that, `OnEnterTycoon` and `OnEnterDiving` each begin with
 * `Arrive`, which undoes what the leap or the rise left switched off. Running out of oxygen and
 * running out of health both lead to `ExitDiving`. Stats flow one way: the status system holds
 * them, and `ApplyStats` copies speed and attack power into the systems that use them.
 */
#include "game/player/PlayerController.h"

#include <array>

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/FXController.h"
#include "framework/core/Utility.h"
#include "framework/core/combat/AttackInfo.h"
#include "framework/data/GetData.h"
#include "framework/services/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/player/CuisineStackController.h"
#include "game/shell/AllString.h"
#include "game/view/CameraManager.h"
#include "game/view/Effects.h"
#include "game/view/cat/CatCharacter.h"

namespace saltpaw {
namespace {

constexpr int kStatusGroup = 100;
constexpr double kSecondsBetweenHits = 0.05;
constexpr Vec3 kSwimmingModelPosition{0, -0.5f, 0};
constexpr Vec3 kRunSmokeOffset{0, 0.35f, 0};

/// They climb a scale with the stack; a taller one stays on the top note.
constexpr std::array kSfxStackingCuisines{
    AllString::Sfx_StackingCuisine_1, AllString::Sfx_StackingCuisine_2, AllString::Sfx_StackingCuisine_3,
    AllString::Sfx_StackingCuisine_4, AllString::Sfx_StackingCuisine_5, AllString::Sfx_StackingCuisine_6,
    AllString::Sfx_StackingCuisine_7, AllString::Sfx_StackingCuisine_8,
};

}  // namespace

void PlayerController::Describe(Fields& fields) {
    fields("rigid", rigid);
    fields("collider", collider);
    fields("agent", agent);
    fields("model", model);
    fields("modelCenter", modelCenter);
    fields("floatingTextPoint", floatingTextPoint);
    fields("tycoonObjects", tycoonObjects);
    fields("character", character);
    fields("animator", animator);
    fields("cuisineStackController", cuisineStackController);
    fields("statusSystem", statusSystem);
    fields("moveSystem", moveSystem);
    fields("attackSystem", attackSystem);
    fields("divingJumpSystem", divingJumpSystem);
    fields("exitDivingSystem", exitDivingSystem);
    fields("colorEffectSystem", colorEffectSystem);
}

// The statuses must be loaded before the move system is given its speed.
void PlayerController::Initialize() {
    character->InitializeByFactory({});
    cuisineStackController->Initialize();
    _animatorSystem.UpdateAnimator(animator);
    statusSystem.InitializeStatuses(GetTransform(), kStatusGroup);
    moveSystem.Initialize(rigid, model, statusSystem.GetStatusValue(StatusType::MoveSpeedTycoon),
                          [this](int backward, int walk) { _animatorSystem.PlayMovingBlend(backward, walk); });
    _cookingSystem.Initialize(*this);
    attackSystem.Initialize(*this);
    divingJumpSystem.Intialize(GetTransform(), *model);
    colorEffectSystem.InitializeByOnce(*this, *model);
    exitDivingSystem.Initialize(GetTransform(), *model);
    // The speed is already in place; this call is what gives the attack system its first power.
    ApplyStats(StatusType::MoveSpeedTycoon);
    // After the status system has subscribed, so that the totals are up to date when they are read.
    EventSystem::OnUpgradeCharacter() += {this, &PlayerController::OnUpgrade};
    Object().SetActive(false);
}

// Levels count from 1, so level 3 publishes two upgrades and level 1 none. The values reach the
// cat only through the event, so `Initialize` must have subscribed first.
void PlayerController::LoadData() {
    for (const UpgradeInfoDatatable& upgrade : GetData<UpgradeInfoDatatable>::FindAll()) {
        const int level = CoreDB().UpgradeDB.GetUpgradeLevel(upgrade.statusType);
        for (int bought = 1; bought < level; ++bought) {
            EventSystem::Notice(ObserveEventType::OnUpgradeCharacter,
                                UpgradeCharacterData(upgrade.statusType, upgrade.value));
        }
    }
}

void PlayerController::OnEnterTycoon(Transform* parent, Vec3 pos) {
    Arrive(parent, pos, {});
    character->Helmat().Object().SetActive(false);
    ShowTycoonObjects(true);
    // Ends a speed buff that is still running: factor 1, over at this very moment.
    moveSystem.GetBuffSpeedUp(1, 0);
    ApplyStats(StatusType::MoveSpeedTycoon);
    attackSystem.StopAttackMode();
    Object().SetActive(true);
    _animatorSystem.SetBool(CatAnimationParams::IsSwim, false);

    // Only now: an effect under something that is switched off goes straight back to its pool.
    _fxRunSmoke.Restore();
    _fxRunSmoke = PlayEffect(AllString::FX_RunSmoke, model->Position() + kRunSmokeOffset, model);
}

void PlayerController::OnLeaveTycoon(Transform* parent) {
    _fxRunSmoke.Restore();
    GetTransform().SetParent(parent);
}

void PlayerController::OnEnterDiving(Transform* parent, Vec3 divingPos) {
    Arrive(parent, divingPos, kSwimmingModelPosition);
    cuisineStackController->Clear();
    character->Helmat().Object().SetActive(true);
    ApplyStats(StatusType::MoveSpeedWater);
    // Must follow `Arrive`, which switches the cat off, because `OnDisable` stops attack mode.
    attackSystem.StartAttackMode();
    // The tank's duration is read here, so a later change of the stat does not alter this
    // countdown.
    _oxygenSystem.OnEnterDiving(statusSystem.GetStatusValue(StatusType::OxygenTankDuration),
                                [this] { OnCompleteOxygen(); });
    // Clears the flag raised at the take-off; until then `OnPhysicsStep` does not steer the cat.
    divingJumpSystem.OnEnterDiving();
    statusSystem.OnEnterDiving();
    Object().SetActive(true);
    _animatorSystem.SetBool(CatAnimationParams::IsSwim, true);

    _fxSwimBubble.Restore();
    _fxSwimBubble = PlayEffect(AllString::FX_SwimBubbleTrail01, model->Position(), model);
}

// After a surfacing, `ExitDiving` has already called `OnLeaveDiving` on the status and move
// systems, so both must bear a second call.
void PlayerController::OnLeaveDiving(Transform* parent) {
    _fxSwimBubble.Restore();
    GetTransform().SetParent(parent);
    _oxygenSystem.OnLeaveDiving();
    statusSystem.OnLeaveDiving();
    colorEffectSystem.StopAllColorEffect();
    moveSystem.OnLeaveDiving();
}

void PlayerController::Arrive(Transform* parent, Vec3 position, Vec3 modelPosition) {
    // The cat stays off while it is set up; the caller switches it on when its own part is done.
    Object().SetActive(false);
    CameraManager::Instance().SetTarget(&GetTransform());
    // `ExitDiving` turned the collider and the agent off, `DoJumpDiving` the agent, and `OnSplash`
    // hid the model.
    collider->SetEnabled(true);
    agent->SetEnabled(true);
    model->SetLocalPosition(modelPosition);
    model->Object().SetActive(true);
    GetTransform().SetParent(parent);
    GetTransform().SetPosition(position);
    moveSystem.UpdateDirRot({});
}

void PlayerController::ApplyStats(StatusType speedType) {
    moveSystem.UpdateMoveSpeed(statusSystem.GetStatusValue(speedType));
    // Rounded down: a stat of 12.7 gives a power of 12.
    attackSystem.UpdateAttackPower(static_cast<int>(std::floor(statusSystem.GetStatusValue(StatusType::AttackPower))));
}

void PlayerController::ShowTycoonObjects(bool isShown) {
    for (const Ref<SceneObject>& object : tycoonObjects) object->SetActive(isShown);
}

void PlayerController::OnPhysicsStep() {
    // Tweens drive the cat during the leap and the rise, and steering would pull against them.
    if (!divingJumpSystem.IsJumpDiving() && !exitDivingSystem.IsExiting()) moveSystem.CustomFixedUpdate();
}

// The agent is off during the move, so that it takes up again from the new place. It ends up
// enabled whatever its state was before.
void PlayerController::SetPosition(Vec3 position) {
    agent->SetEnabled(false);
    GetTransform().SetPosition(position);
    agent->SetEnabled(true);
}

Tween PlayerController::DoJumpDiving() {
    _animatorSystem.PlayAnimation(CatAnimationParams::Idle);
    agent->SetEnabled(false);
    GetTransform().SetParent(nullptr);
    return divingJumpSystem.DoJumpDiving({this, &PlayerController::OnSplash});
}

void PlayerController::OnSplash() {
    model->Object().SetActive(false);
    ShowTycoonObjects(false);
}

// The rise starts last, when nothing else acts on the cat any more: no collider, agent or shots,
// and no oxygen countdown that could call this again.
void PlayerController::ExitDiving() {
    collider->SetEnabled(false);
    agent->SetEnabled(false);
    statusSystem.OnLeaveDiving();
    moveSystem.OnLeaveDiving();
    _animatorSystem.PlayAnimation(CatAnimationParams::Idle);
    attackSystem.StopAttackMode();
    _oxygenSystem.OnExitDiving();
    exitDivingSystem.ExitDiving();
}

void PlayerController::TakeHit(const AttackInfo& attackInfo) {
    // A hit at 10.00 s shuts out others until 10.05. One at 10.03 is dropped and does not extend
    // the wait, since only hits that count reach the next line.
    if (!IsHitable() || _ignoreHitTime > Time::Now()) return;
    _ignoreHitTime = Time::Now() + kSecondsBetweenHits;
    _latestAttacker = attackInfo.Attacker;
    statusSystem.DecreaseHp(attackInfo.PowerInfo.Damage);

    Utility::OnStarVibrate();
    ShowFloatingText(AllString::FloatingTextPlayerHit, std::to_string(attackInfo.PowerInfo.Damage),
                     GetFloatingTextPoint());
    PlayEffect(AllString::FX_Hit, modelCenter->Position(), modelCenter);
    colorEffectSystem.DoColorEffect();
    // Only a cat with health got past the first check, so this hit took the last of it: 5 health
    // less 5 damage starts the rise, and later hits no longer get here.
    if (!IsHitable()) ExitDiving();
}

int PlayerController::CuisineCount() const {
    return cuisineStackController->CuisineCount();
}

bool PlayerController::IsAddableCuisine() const {
    return cuisineStackController->IsStackable() &&
           CoreDB().TutorialDB.GetTutorialState(TutorialGroupType::UnlockStructure) == TutorialState::End;
}

void PlayerController::AddCuisine(CuisineObject& cuisine) {
    Utility::OnStarVibrate();
    cuisineStackController->AddCuisine(cuisine);
    // Counted after the dish is added: the first plays note 1 at index 0, and the eleventh is held
    // to note 8 at index 7. The lower bound matters when an unknown recipe left the column empty,
    // as `note - 1` would then wrap round.
    const auto note = std::clamp(static_cast<std::size_t>(CuisineCount()), std::size_t{1}, kSfxStackingCuisines.size());
    SoundManager::Instance()->PlaySFX(kSfxStackingCuisines[note - 1], true, false);
}

bool PlayerController::IsPopable() const {
    return cuisineStackController->IsPopable();
}

// Ask `IsPopable` first: with an empty column the sound plays all the same, and null comes back.
CuisineObject* PlayerController::PopCuisineObject() {
    Utility::OnStarVibrate();
    SoundManager::Instance()->PlaySFX(AllString::Sfx_PlayerCuisinePop, true, false);
    return cuisineStackController->PopCuisine();
}

void PlayerController::OnStartGathering() {
    _animatorSystem.SetBool(CatAnimationParams::IsCook, true);
    attackSystem.StopAttackMode();
}

void PlayerController::OnEndGathering() {
    _animatorSystem.SetBool(CatAnimationParams::IsCook, false);
    // Surfacing ends a gathering too, and so does switching the cat off.
    if (IsLive() && !exitDivingSystem.IsExiting() && MoveSystem::IsDiving()) attackSystem.StartAttackMode();
}

// Cleaning uses the same `IsCook` flag as gathering, so ending either one clears it for both.
void PlayerController::SetCleaning(bool isCleaning) {
    character->Prop().Object().SetActive(isCleaning);
    _animatorSystem.SetBool(CatAnimationParams::IsCook, isCleaning);
}

}  // namespace saltpaw
