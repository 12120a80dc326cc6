#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/ai/BaseAi.h"
#include "game/ai/FsmControlSystem.h"
#include "game/view/cat/CatAnimationSystem.h"
#include "game/view/systems/DirectionRotateSystem.h"

namespace saltpaw {

class CatCharacter;
class Collider2D;
class FXController;
class TycoonMapController;

/// A cat that goes about the restaurant on its own: a customer, or one of the staff. It wears a look from the pool,
/// another one each time that it comes, and runs the states of its role.
class NpcCat : public BaseAi {
public:
    using OnComplete = std::function<void(NpcCat&)>;

    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    /// Its running state ends without being exited, so no callback of a walk or a meal runs.
    void Restore() override;

    TycoonMapController& MapController() const { return *_mapController; }
    /// The parent of its look and its effects. It is what turns left and right.
    Transform& Model() const { return *model; }

    FsmStateType CurrentState() const { return fsmControlSystem.CurrentFsmStateType(); }
    void ChangeState(FsmStateType stateType) override { fsmControlSystem.ChangeState(stateType); }
    /// Runs `onComplete` in its turn among the changes of state: at once when none is being made or waits, else after
    /// those asked for before it. A state that asks for NpcIdle as it ends and then for this has its callback find the
    /// cat idle; what the callback asks for comes after every request that waits.
    void CallInTurn(OnComplete onComplete);
    /// Also in the middle of another walk, and the walk asked for last is the one the cat makes. `onComplete` runs
    /// only once the cat has got there, even if this walk is cut short after that, and it finds the cat idle.
    void MoveTo(Vec3 position, OnComplete onComplete = {});
    void StopWalking();

    void UpdateCatCharacter();
    void PlayAnimation(CatAnimationParams animation) { animationSystem.PlayAnimation(animation); }
    void PlayMovingBlend(int backwardValue, int walkValue) {
        animationSystem.PlayMovingBlend(backwardValue, walkValue);
    }
    void UpdateSpriteDirection(Vec2 direction) { directionRotateSystem.UpdateDirX(direction); }

    /// Plays it at its feet, and it goes wherever the cat goes.
    FXController* PlayEffect(std::string_view key) const;
    /// The same at a point of the model, which turns with the cat, but facing the world's way, so that what it
    /// writes never reads mirrored.
    FXController* PlayUprightEffect(std::string_view key, Vec3 at) const;

    /// Walks to one of the map's sleeping points, and sleeps there.
    virtual void GotoSleep();
    /// Until the player touches it.
    void Sleep();
    void DoAwake();
    /// When it has rubbed its eyes, a second after `DoAwake`.
    virtual void OnCompleteAwake() {}

protected:
    using States = std::vector<std::unique_ptr<IFsmState<NpcCat>>>;

    /// New states, for this cat alone.
    virtual States GetFsmStates() = 0;
    /// The first step of every role's `Initialize`.
    void Enter(TycoonMapController& map);
    void OnDestroy() override { fsmControlSystem.CancelTask(true); }

    Lease<CatCharacter> character;
    CatAnimationSystem animationSystem;
    FsmControlSystem<NpcCat> fsmControlSystem;

private:
    Ref<Transform> model;
    Ref<Collider2D> sleepDetectionCollider;
    DirectionRotateSystem directionRotateSystem;
    Ref<TycoonMapController> _mapController;
};

}  // namespace saltpaw
