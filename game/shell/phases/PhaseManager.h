#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "game/shell/phases/PhaseBase.h"

namespace saltpaw {

/// Starts the game up, and then switches between its phases for the rest of the run.
class PhaseManager final : public SceneSingleton<PhaseManager> {
public:
    /// Registers the scene's four phases, initialises them together, and enters the first.
    Task<> Initialize();

    /// A type keeps the first phase that it is given.
    void RegisterPhase(EPhaseType type, PhaseBase* phase);
    PhaseBase* GetPhase(EPhaseType type) const;

    /// Leaves the current phase, publishes `OnLeavePhase`, and enters the other. A phase's hook may call it again.
    void ChangePhase(EPhaseType type, bool cleanUpUI = false);

    void EnterPhaseInitialize() { ChangePhase(EPhaseType::Initialize); }
    void EnterPhaseTitle() { ChangePhase(EPhaseType::Title); }
    void EnterPhaseTycoon();
    void EnterPhaseDiving();

    EPhaseType CurrentPhaseType() const { return _currentPhaseType; }
    EPhaseType LastPhaseType() const { return _lastPhaseType; }

private:
    EPhaseType _currentPhaseType = EPhaseType::Initialize;
    EPhaseType _lastPhaseType = EPhaseType::Initialize;
    OrderedMap<EPhaseType, Ref<PhaseBase>> _phases;
};

}  // namespace saltpaw
