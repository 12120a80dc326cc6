#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

enum class EPhaseType { Initialize, Title, Tycoon, Diving };

/// One mode of the game. Its object is switched on exactly while it is the current one.
class PhaseBase : public Component {
public:
    Task<> Init();
    void Enter(EPhaseType prevPhaseType);
    void Leave(EPhaseType nextPhaseType);

    bool IsActive() const { return _isActive; }

    Event<> OnEnterEvent;  ///< After the phase's own hook.
    Event<> OnLeaveEvent;  ///< Before the phase's own hook.

protected:
    virtual void OnInit() {}
    virtual Task<> OnInitAsync() { co_return; }
    virtual void OnEnter(EPhaseType /*prevPhaseType*/) {}
    virtual void OnLeave(EPhaseType /*nextPhaseType*/) {}

    /// Sends the analytics events of the play-time milestones that have been reached.
    static void CheckPlayTime();

private:
    bool _isActive = false;
};

}  // namespace saltpaw
