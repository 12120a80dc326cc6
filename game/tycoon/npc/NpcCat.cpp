/*
 * Gives a restaurant cat its body and its basic actions, which the roles build on. The factory
 * step prepares the navigation agent, the turning and the state machine once; Enter then supplies
 * the map and a look for each visit, and must come before anything that asks for the map. Walking,
 * sleeping and waking are requests to the state machine, with callbacks joining one step to the
 * next. Restore undoes the visit before the cat goes back to its pool.
 */
#include "game/tycoon/npc/NpcCat.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/FXController.h"
#include "framework/services/KesDebug.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/popups/SleepyDisplayUI.h"
#include "game/view/Effects.h"
#include "game/view/UIManager.h"
#include "game/view/cat/CatCharacter.h"

namespace saltpaw {
namespace {

constexpr float kStoppingDistance = 0.01f;

SleepyDisplayUI* SleepyDisplay() {
    return Ref(UIManager::Instance())->GetUI<SleepyDisplayUI>(UIParentType::Main);
}

}  // namespace

void NpcCat::Describe(Fields& fields) {
    BaseAi::Describe(fields);
    fields("model", model);
    fields("sleepDetectionCollider", sleepDetectionCollider);
}

void NpcCat::InitializeByFactory(RestoreAction restore) {
    BaseAi::InitializeByFactory(std::move(restore));
    Agent().stoppingDistance = kStoppingDistance;
    Agent().SetEnabled(false);
    sleepDetectionCollider->SetEnabled(false);
    directionRotateSystem.Initialize(model);
    // GetFsmStates is virtual, and by now the cat is fully constructed, so the role's own override
    // supplies the states.
    fsmControlSystem.Initialize(*this, GetFsmStates());
}

void NpcCat::Restore() {
    Agent().SetEnabled(false);
    sleepDetectionCollider->SetEnabled(false);
    // The triggers are reset while the animator is still attached. It is then let go before the
    // look returns to the pool, where another cat may pick it up.
    animationSystem.AllResetTrigger();
    animationSystem.UpdateAnimator(nullptr);
    character.Restore();
    fsmControlSystem.CancelTask(true);
    // It may have been in the middle of its hop ashore.
    model->SetLocalPosition({});
    BaseAi::Restore();
}

void NpcCat::Enter(TycoonMapController& map) {
    _mapController = map;
    UpdateCatCharacter();
}

void NpcCat::UpdateCatCharacter() {
    // The old look goes back before the new one is drawn, so a cat never holds two.
    character.Restore();
    character = Pools().CatCharacter.GetRandomObject();
    if (!character) return KesDebug::LogError("Character is null");

    Transform& look = character->GetTransform();
    look.SetParent(model, Keep::LocalPose);
    // Position and rotation are cleared so that the look sits squarely on the model, whatever pose
    // it had before; its scale is not touched here.
    look.SetLocalPosition({});
    look.SetLocalRotation({});
    animationSystem.UpdateAnimator(character->animator);
}

void NpcCat::CallInTurn(OnComplete onComplete) {
    fsmControlSystem.QueueAction([this, onComplete = std::move(onComplete)] { onComplete(*this); });
}

void NpcCat::MoveTo(Vec3 position, OnComplete onComplete) {
    // The destination is set as the walk is made, so that a walk that waits heads for its own.
    fsmControlSystem.ChangeState(FsmStateType::NpcMove, true, std::move(onComplete),
                                 [this, position] { SetDestination(position); });
}

void NpcCat::StopWalking() {
    // The agent is off after the factory step and after Restore, so only an enabled one is told to
    // stop.
    if (Agent().IsEnabled()) Agent().SetStopped(true);
}

FXController* NpcCat::PlayEffect(std::string_view key) const {
    // The namespace is spelled out because this method's name hides the free function.
    return saltpaw::PlayEffect(key, model->Position(), model);
}

FXController* NpcCat::PlayUprightEffect(std::string_view key, Vec3 at) const {
    FXController* effect = PlayEffect(key);
    if (!effect) return nullptr;
    // The point is given in the model's own space and converted to the world, so it lands on the
    // side the cat is facing.
    effect->GetTransform().SetPosition(model->TransformPoint(at));
    effect->GetTransform().SetRotation({});
    return effect;
}

void NpcCat::GotoSleep() {
    // The place is chosen now, but sleep begins in the arrival callback, so a walk that is
    // replaced on the way does not put the cat to sleep.
    MoveTo(MapController().GetSleepingPoint(*this), [](NpcCat& cat) { cat.Sleep(); });
}

void NpcCat::Sleep() {
    // The collider is on only during sleep: the factory step, DoAwake and Restore each turn it
    // off.
    sleepDetectionCollider->SetEnabled(true);
    ChangeState(FsmStateType::NpcSleep);
    if (SleepyDisplayUI* display = SleepyDisplay()) display->OnSleepNpc(*this);
}

void NpcCat::DoAwake() {
    sleepDetectionCollider->SetEnabled(false);
    ChangeState(FsmStateType::NpcAwake);
    // The display is optional here as in Sleep, and the cat changes state without it.
    if (SleepyDisplayUI* display = SleepyDisplay()) display->OnAwakeNpc(*this);
}

}  // namespace saltpaw
