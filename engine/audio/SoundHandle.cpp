/*
 * Ties a handle to one playing by copying the source's play count. Once the source plays anew the
 * counts differ, `Source` gives null, and `Stop` and `SetMute` do nothing.
 */
#include "engine/audio/SoundHandle.h"

#include "engine/audio/AudioSource.h"

namespace saltpaw {

SoundHandle::SoundHandle(AudioSource& source)
    : _source(source), _playCount(source._playCount), _length(source.clip->Length()) {}

AudioSource* SoundHandle::Source() const {
    AudioSource* source = _source;
    return source && source->_playCount == _playCount && source->IsPlaying() ? source : nullptr;
}

void SoundHandle::Stop() const {
    if (AudioSource* source = Source()) source->Stop();
}

void SoundHandle::SetMute(bool mute) const {
    if (AudioSource* source = Source()) source->mute = mute;
}

}  // namespace saltpaw
