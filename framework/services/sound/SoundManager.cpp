/*
 * Plays effects through a fixed pool of audio sources and music through a single one. Initialize
 * has to come first: it builds the players, reads the volumes and indexes the clips by name. A
 * play call then goes from sound name to table row, and from the row's key to a clip. Effects
 * borrow an idle source from the pool, which is free again once it stops playing.
 */
#include "framework/services/sound/SoundManager.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/data/GetData.h"
#include "framework/services/sound/SoundDatatable.h"

namespace saltpaw::KestrovFramework::Sound {
namespace {

constexpr int kFallbackSourceCount = 15;
constexpr float kDefaultMaxDistance = 500;

// A missing or unreadable setting must not stop the start-up, so an exception derived from
// std::exception gives the fallback of 15.
int ConfiguredSourceCount() {
    try {
        return CommonConfigContainer<int>::GetValue("SFX_AUDIOSOURCE_MAX_COUNT");
    } catch (const std::exception&) {
        return kFallbackSourceCount;
    }
}

void AddByName(auto& byName, const std::vector<const AudioClip*>& clips) {
    for (const AudioClip* clip : clips) {
        // On a repeated name emplace keeps the first clip, so the order of the list decides which
        // one plays.
        if (!byName.emplace(clip->Name(), clip).second) Log::Error("two clips are named {}", clip->Name());
    }
}

}  // namespace

void SoundManager::Initialize(const SoundSetup& setup) {
    // A second run would add another set of players to the pool.
    if (_isInitialized) return;
    _sfxMaxCount = ConfiguredSourceCount();
    _camPosZ = setup.camera ? setup.camera->Position().z : 0;
    Mixer::Current().listener = setup.camera;

    _bgmPlayer = CreatePlayer("BGM_Player");
    for (int i = 0; i < _sfxMaxCount; ++i) _sfxPlayerList.emplace_back(CreatePlayer("SFX_Player"));

    // The preference is a whole number and 1 when unset; it multiplies each row's volume, so 0
    // mutes effects played from then on.
    masterVolumeSFX = static_cast<float>(Preferences::Current().GetInt("SFX", 1));
    masterVolumeBGM = static_cast<float>(Preferences::Current().GetInt("BGM", 1));
    AddByName(_bgmAudioClipsDic, setup.bgm);
    AddByName(_sfxAudioClipsDic, setup.sfx);
    _isInitialized = true;
}

AudioSource& SoundManager::CreatePlayer(std::string name) {
    return SceneObject::Create(std::move(name), &GetTransform()).AddComponent<AudioSource>();
}

SoundHandle SoundManager::PlaySFX(std::string_view inName, bool isAllowDuplicate, bool loop) {
    const SoundDatatable& row = GetData<SoundDatatable>::Find(inName);
    const auto clip = _sfxAudioClipsDic.find(row.key);
    if (clip == _sfxAudioClipsDic.end()) {
        Log::Info("{} is not Contained sfxAudioClipsDic", row.key);
        return {};
    }
    // Compares the clip's name, not the sound's, so two sound names that share a clip count as
    // duplicates of each other.
    if (!isAllowDuplicate && IsSFXPlaying(row.key)) return {};
    AudioSource* source = GetSFXAudioSource();
    // With the whole pool busy the new sound is dropped and no running one is cut off; the caller
    // gets an empty handle.
    if (!source) return {};

    source->mute = false;
    source->loop = loop;
    source->clip = clip->second;
    source->volume = row.volume * masterVolumeSFX;
    // Pooled sources keep their last settings, so blend and distance are reset here in case the
    // source last played a positioned sound.
    source->spatialBlend = 0;
    source->maxDistance = kDefaultMaxDistance;
    return source->Play();
}

SoundHandle SoundManager::PlaySFX(std::string_view inName, Vec3 position, float maxDistance, bool isAllowDuplicate,
                                  bool loop) {
    const SoundHandle sound = PlaySFX(inName, isAllowDuplicate, loop);
    // An empty handle has no source, so nothing is positioned when the sound was refused.
    if (AudioSource* source = sound.Source()) {
        source->spatialBlend = 1;
        source->maxDistance = maxDistance;
        // The camera's depth replaces the sound's, so only x and y count. With the camera at (0,
        // 0, -10), a sound at (3, 4, 0) is heard from 5 units away, not about 11.
        source->GetTransform().SetPosition({position.x, position.y, _camPosZ});
    }
    return sound;
}

void SoundManager::PlayButtonClick() {
    PlaySFX("Sfx_ButtonClick", true, false);
}

// Expects a clip's name, that is a row's key, not the sound name given to PlaySFX.
bool SoundManager::IsSFXPlaying(std::string_view inName) const {
    return std::ranges::any_of(_sfxPlayerList, [inName](const Ref<AudioSource>& source) {
        return source && source->IsPlaying() && source->clip && source->clip->Name() == inName;
    });
}

AudioSource* SoundManager::GetSFXAudioSource() const {
    for (AudioSource* source : _sfxPlayerList) {
        if (source && !source->IsPlaying()) return source;
    }
    return nullptr;
}

void SoundManager::PlayBGM(std::string_view inName) {
    const SoundDatatable& row = GetData<SoundDatatable>::Find(inName);
    const auto clip = _bgmAudioClipsDic.find(row.key);
    if (clip == _bgmAudioClipsDic.end()) {
        Log::Info("{} is not Contained bgmAudioClipsDic", row.key);
        return;
    }
    _bgmPlayer->loop = true;
    _bgmPlayer->volume = masterVolumeBGM * row.volume;
    // There is one music player, so a new track takes the place of the current one.
    _bgmPlayer->clip = clip->second;
    _bgmPlayer->Play();
}

}  // namespace saltpaw::KestrovFramework::Sound
