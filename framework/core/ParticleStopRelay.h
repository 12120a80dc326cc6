#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Passes on the stop reports of the particle system on its object.
class ParticleStopRelay final : public Component {
public:
    void Initialize(Handler<> onStopped);

private:
    void OnParticleSystemStopped() { _onStopped(); }
    void OnAppQuit() override { DestroyComponent(); }

    Handler<> _onStopped;
};

}  // namespace saltpaw
