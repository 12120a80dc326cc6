#pragma once

#include "engine/app/PerApp.h"
#include "engine/audio/Speaker.h"
#include "engine/core/ActiveList.h"
#include "engine/core/Event.h"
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

    /// Raised for each clip sent to the speaker, with its level and whether a channel was free for it.
    Event<const AudioClip&, SoundLevel, bool> onStart;

private:
    friend class AudioSource;

    void Update();

    std::unique_ptr<Speaker> _speaker;
    ActiveList<AudioSource> _sounding;
};

}  // namespace saltpaw
