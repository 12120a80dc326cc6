/*
 * Plays decoded clips on a fixed set of SDL_mixer channels. `Decode` stores the samples of a clip,
 * `Start` puts them on a free channel under a fresh voice number, and later calls find the channel
 * by that number. A reused channel gets a new number, so the old one matches nothing and is
 * ignored.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"

namespace saltpaw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kStopFadeMs = 80;  // A sound that is cut dead clicks.

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Warning("there is no sound device, so the game runs silent ({})", SDL_GetError());
        // No `Speaker` will exist to undo the start of the subsystem, so it is undone here.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::make_unique<Speaker>(Opened{});
}

Speaker::~Speaker() {
    for (const auto& [clip, chunk] : _decoded) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::Decode(const AudioClip& clip, std::string_view file) {
    // The samples are unpacked during this call, so `file` need not outlive it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    if (chunk) _decoded.emplace(&clip, chunk);
    return chunk != nullptr;
}

Speaker::Voice Speaker::Start(const AudioClip& clip, bool loop, SoundLevel level) {
    const auto decoded = _decoded.find(&clip);
    const int channel = Mix_GroupAvailable(-1);
    if (decoded == _decoded.end() || channel < 0) return 0;

    // The level is set before the start, so nothing is heard at the channel's former volume.
    Apply(channel, level);
    Mix_PlayChannel(channel, decoded->second, loop ? -1 : 0);
    return _channels[channel].voice = ++_lastVoice;
}

void Speaker::SetLevel(Voice voice, SoundLevel level) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && _channels[channel].level != level) Apply(channel, level);
}

void Speaker::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The mixer declines to fade a channel whose volume is 0, and a muted loop must end too.
    if (Mix_FadeOutChannel(channel, kStopFadeMs) == 0) Mix_HaltChannel(channel);
    // The fade still runs for 80 ms; with the voice cleared, no later level change reaches it.
    _channels[channel].voice = 0;
}

void Speaker::SetPaused(bool isPaused) {
    isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
}

int Speaker::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    // Channels without a voice hold 0, so a search for 0 would find one of them.
    return voice == 0 || found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
}

void Speaker::Apply(int channel, SoundLevel level) {
    // A pan of 0.5 gives 127 on the left and, after clamping 1.5 to 1, 255 on the right.
    const auto side = [](float share) { return static_cast<Uint8>(255 * std::clamp(share, 0.0f, 1.0f)); };
    Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * level.volume)));
    Mix_SetPanning(channel, side(1 - level.pan), side(1 + level.pan));
    _channels[channel].level = level;
}

}  // namespace saltpaw
