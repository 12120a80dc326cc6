/*
 * Finds the scene's phases, initialises them together and then moves between them one at a time. A
 * switch runs Leave on the old phase, publishes the notice, updates the two stored types and runs
 * Enter on the new one. Types without a registered phase are skipped on either side, though the
 * stored types still change.
 */
#include "game/shell/phases/PhaseManager.h"

#include "engine/app/Log.h"
#include "framework/services/analytics/AdjustManager.h"
#include "game/shell/EventSystem.h"
#include "game/shell/phases/PhaseDiving.h"
#include "game/shell/phases/PhaseInitialize.h"
#include "game/shell/phases/PhaseTitle.h"
#include "game/shell/phases/PhaseTycoon.h"

namespace saltpaw {

Task<> PhaseManager::Initialize() {
    const World& world = World::Current();
    RegisterPhase(EPhaseType::Initialize, world.FindFirst<PhaseInitialize>());
    RegisterPhase(EPhaseType::Title, world.FindFirst<PhaseTitle>());
    RegisterPhase(EPhaseType::Tycoon, world.FindFirst<PhaseTycoon>());
    RegisterPhase(EPhaseType::Diving, world.FindFirst<PhaseDiving>());

    std::vector<Task<>> initializations;
    for (const auto& [type, phase] : _phases) initializations.push_back(phase->Init());
    co_await WhenAll(std::move(initializations));
    // The current type already starts as Initialize, so this first switch calls Leave on that
    // phase before Enter.
    ChangePhase(EPhaseType::Initialize);
}

void PhaseManager::RegisterPhase(EPhaseType type, PhaseBase* phase) {
    // A phase that the scene lacks is logged and left out, so GetPhase gives null for it and
    // start-up goes on.
    if (!phase) return Log::Error("{} is null", EnumName(type));
    _phases.GetOrAdd(type, phase);
}

PhaseBase* PhaseManager::GetPhase(EPhaseType type) const {
    const Ref<PhaseBase>* phase = _phases.Find(type);
    return phase ? phase->Get() : nullptr;
}

void PhaseManager::ChangePhase(EPhaseType type, bool /*cleanUpUI*/) {
    if (PhaseBase* current = GetPhase(_currentPhaseType)) current->Leave(type);
    EventSystem::Notice(ObserveEventType::OnLeavePhase, EmptyData());
    // Must come before Enter, whose hook may switch again. At start-up Initialize switches to
    // Title, which switches to Tycoon, all nested; the types (last, current) go from (Initialize,
    // Title) to (Title, Tycoon), and each nested call leaves the right phase.
    _lastPhaseType = std::exchange(_currentPhaseType, type);
    if (PhaseBase* next = GetPhase(type)) next->Enter(_lastPhaseType);
}

void PhaseManager::EnterPhaseTycoon() {
    ChangePhase(EPhaseType::Tycoon);
    AdjustManager::Instance().PlayEvent();
}

void PhaseManager::EnterPhaseDiving() {
    ChangePhase(EPhaseType::Diving);
    AdjustManager::Instance().PlayEvent();
}

}  // namespace saltpaw
