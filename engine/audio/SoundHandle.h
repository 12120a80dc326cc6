#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace saltpaw {

class AudioSource;

/// One playing of a clip. It is inert when empty, when the sound has ended, and when its source has moved on to another
/// sound, so whoever keeps one can stop it at any time without asking first.
class SoundHandle {
public:
    SoundHandle() = default;

    /// The source, while this very sound plays on it.
    AudioSource* Source() const;
    bool IsPlaying() const { return Source() != nullptr; }
    explicit operator bool() const { return IsPlaying(); }

    /// The clip's length in seconds; 0 when no sound started.
    float Length() const { return _length; }

    void Stop() const;
    void SetMute(bool mute) const;

private:
    friend class AudioSource;
    explicit SoundHandle(AudioSource& source);

    Ref<AudioSource> _source;
    std::uint32_t _playCount = 0;
    float _length = 0;
};

}  // namespace saltpaw
