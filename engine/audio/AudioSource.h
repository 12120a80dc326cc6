#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundHandle.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

namespace saltpaw {

/// Plays one clip at a time. Whether it plays follows from the app's unscaled clock, so the game behaves the same with
/// no sound device. The speaker hears of changes at the end of the frame, in whichever order they were made.
class AudioSource final : public Component {
public:
    /// Starts `clip` from its beginning, in place of whatever played. Without a clip, or while not live, nothing plays.
    SoundHandle Play();
    void Stop();
    bool IsPlaying() const;

    /// What reaches the mixer's listener.
    SoundLevel Level() const;

    const AudioClip* clip = nullptr;  ///< Read by `Play`, as is `loop`.
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float spatialBlend = 0;   ///< At 0 it sounds the same everywhere; at 1 it comes from its object's position.
    float maxDistance = 500;  ///< Where a positioned sound has faded to nothing.

private:
    friend class Mixer;
    friend class SoundHandle;

    void OnDisable() override { Stop(); }
    void Sound(Speaker& speaker);

    const AudioClip* _toStart = nullptr;
    double _endTime = 0;
    std::uint32_t _playCount = 0;
    Speaker::Voice _voice = 0;
    ActiveList<AudioSource>::Entry _entry;
};

}  // namespace saltpaw
