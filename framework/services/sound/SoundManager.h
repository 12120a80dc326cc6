#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Math.h"
#include "framework/core/Singleton.h"

namespace saltpaw {
class AudioClip;
}

namespace saltpaw::KestrovFramework::Sound {

/// What the sound manager needs of the game.
struct SoundSetup {
    std::vector<const AudioClip*> bgm;
    std::vector<const AudioClip*> sfx;
    const Transform* camera = nullptr;  ///< It hears the positioned effects, which are placed at its depth.
};

/// Plays music and effects by sound name, which a row of the sound table turns into a clip and a volume. It has one
/// music source and a fixed pool of effect sources.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    /// Later calls do nothing. Of two clips with one name the first is used, and an error says so.
    void Initialize(const SoundSetup& setup);

    /// The handle is empty when the clip is missing, when every source is busy, and when a duplicate is refused. The
    /// manager never stops an effect: whoever starts a loop keeps its handle.
    SoundHandle PlaySFX(std::string_view inName, bool isAllowDuplicate, bool loop);
    /// The same from a place in the world, heard no further off than `maxDistance`.
    SoundHandle PlaySFX(std::string_view inName, Vec3 position, float maxDistance, bool isAllowDuplicate, bool loop);
    void PlayButtonClick();

    /// By the clip's key, not by the sound's name.
    bool IsSFXPlaying(std::string_view inName) const;
    /// The first idle effect source, or null.
    AudioSource* GetSFXAudioSource() const;

    /// Loops the music from its beginning, also when it is playing already.
    void PlayBGM(std::string_view inName);

    float masterVolumeBGM = 1;
    float masterVolumeSFX = 1;

private:
    using Clips = std::map<std::string, const AudioClip*, std::less<>>;

    AudioSource& CreatePlayer(std::string name);

    int _sfxMaxCount = 0;
    float _camPosZ = 0;
    bool _isInitialized = false;
    Ref<AudioSource> _bgmPlayer;
    std::vector<Ref<AudioSource>> _sfxPlayerList;
    Clips _bgmAudioClipsDic;
    Clips _sfxAudioClipsDic;
};

}  // namespace saltpaw::KestrovFramework::Sound

namespace saltpaw {
using KestrovFramework::Sound::SoundManager;
}
