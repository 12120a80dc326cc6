/*
 * Keeps one playing by the clock and tells the speaker of it later. `Play` sets the end time and
 * joins the mixer's list. The mixer then calls `Sound`, which first starts the clip, later updates
 * its level, and leaves the list once the time is over.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Time.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {
namespace {

constexpr float kWidestPan = 0.7f;

}  // namespace

SoundHandle AudioSource::Play() {
    Stop();
    // Handles compare this count, so those of earlier playings stay inert when the source plays
    // again.
    ++_playCount;
    if (!clip || !IsLive()) return {};

    _endTime = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->Length();
    if (Mixer& mixer = Mixer::Current(); mixer.GetSpeaker()) {
        _toStart = clip;
        mixer._sounding.Add(_entry, *this);
    }
    return SoundHandle(*this);
}

void AudioSource::Stop() {
    // A voice other than 0 came from the speaker, so there is one here.
    if (_voice != 0 && IsPlaying()) Mixer::Current().GetSpeaker()->Stop(_voice);
    _voice = 0;
    _endTime = 0;
    _entry.Leave();
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < _endTime;
}

SoundLevel AudioSource::Level() const {
    const float loudness = mute ? 0 : std::clamp(volume, 0.0f, 1.0f);
    const Transform* listener = Mixer::Current().listener;
    if (spatialBlend <= 0 || !listener) return {loudness};

    const Vec3 offset = (GetTransform().Position() - listener->Position()) / std::max(maxDistance, 0.001f);
    const float reach = std::min(glm::length(offset), 1.0f);
    // An S-curve: at half of `maxDistance` it gives 1 - 0.25 * 2 = 0.5, and from the full distance
    // on 0.
    const float rollOff = 1 - reach * reach * (3 - 2 * reach);
    return {loudness * std::lerp(1.0f, rollOff, spatialBlend),
            std::clamp(offset.x, -kWidestPan, kWidestPan) * spatialBlend};
}

void AudioSource::Sound(Speaker& speaker) {
    if (const AudioClip* starting = std::exchange(_toStart, nullptr)) {
        const SoundLevel level = Level();
        _voice = speaker.Start(*starting, std::isinf(_endTime), level);
        Mixer::Current().onStart(*starting, level, _voice != 0);
    } else if (IsPlaying()) {
        speaker.SetLevel(_voice, Level());
    } else {
        _entry.Leave();  // The device lags a little behind the clock, and is left to finish.
    }
}

}  // namespace saltpaw
