#pragma once

#include "engine/math/Math.h"
#include "framework/core/pool/RecycleObject.h"
#include "game/ai/FsmStateType.h"

namespace saltpaw {

class Body2D;
class NavAgent;

/// The base of every character that the player does not steer. Its body and agent are those of its own object.
class BaseAi : public RecycleObject {
public:
    void InitializeByFactory(RestoreAction restore) override;

    Body2D& Rigid() const { return *_rigid; }
    NavAgent& Agent() const { return *_agent; }

    /// Where it has been sent.
    Vec3 Destination() const { return _destination; }
    void SetDestination(Vec3 destination) { _destination = destination; }

    virtual void ChangeState(FsmStateType stateType) = 0;

private:
    Ref<Body2D> _rigid;
    Ref<NavAgent> _agent;
    Vec3 _destination;
};

}  // namespace saltpaw
