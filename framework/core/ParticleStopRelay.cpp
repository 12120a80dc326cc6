/*
 * Stores a handler and subscribes to the stop event of the particle system beside it, if there is
 * one.
 */
#include "framework/core/ParticleStopRelay.h"

#include "engine/particles/ParticleSystem.h"

namespace saltpaw {

void ParticleStopRelay::Initialize(Handler<> onStopped) {
    _onStopped = std::move(onStopped);
    if (auto* system = GetComponent<ParticleSystem>())
        system->stopped += {this, &ParticleStopRelay::OnParticleSystemStopped};
}

}  // namespace saltpaw
