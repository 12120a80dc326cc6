#pragma once

#include "engine/app/PerApp.h"
#include "engine/audio/Speaker.h"
#include "engine/core/ActiveList.h"
#include "engine/core/Ref.h"

namespace saltpaw {

class AudioSource;
class Transform;

/// Once a frame, makes the speaker sound like the audio sources that play.
class Mixer {
public:
    static Mixer& Current() { return PerApp<Mixer>(); }

    Mixer();

    /// Null when the app runs silent.
    Speaker* GetSpeaker() const { return _speaker.get(); }

    /// Where positioned sounds are heard from. Without one, they sound like any other.
    Ref<const Transform> listener;

private:
    friend class AudioSource;

    void Update();

    std::unique_ptr<Speaker> _speaker;
    ActiveList<AudioSource> _sounding;
};

}  // namespace saltpaw
