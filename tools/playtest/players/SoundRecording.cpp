/*
 * Takes the sound device's place by defining three SDL functions itself. When the library opens
 * its device, the callback and format are kept in `standIn`; `Attach` checks them, `Follow` calls
 * the callback as the app's clock advances and writes the samples, and `Stop` puts the final sizes
 * in the header. `standIn` is shared by the C functions and the recording, and a buffer that is
 * not empty means that the device is open.
 */
#include "tools/playtest/players/SoundRecording.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace saltpaw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kFrameBytes = 4;                 // Two channels of 16 bits.
constexpr SDL_AudioDeviceID kStandInId = 999;  // Past any device that the library could have opened itself.

/// The device that a recording stands in for, once the sound library has opened it.
struct StandIn {
    SoundRecording* recording = nullptr;
    SDL_AudioSpec device{};
    std::vector<Uint8> buffer;
    std::int64_t framesMixed = 0;
};

StandIn standIn;

template <class Function>
Function* Real(const char* name) {
    // `RTLD_NEXT` looks past this program's own definition to the library's. An ordinary lookup
    // could find the function that is asking, which would then call itself without end.
    auto* function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!function) std::abort();
    return function;
}

void WriteWord(std::ostream& out, std::uint32_t value, int bytes) {
    // Lowest byte first, as WAV requires: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i & 0xff));
}

/// The header of 16-bit stereo PCM with that many bytes of samples.
void WriteWavHeader(std::ostream& out, std::int64_t dataBytes) {
    // Going back to the start lets one function write both the first header and the final one. The
    // length is always 44 bytes, so the samples stay untouched.
    out.seekp(0);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    WriteWord(out, static_cast<std::uint32_t>(36 + dataBytes), 4);
    out.write("WAVEfmt ", 8);
    WriteWord(out, 16, 4);
    WriteWord(out, 1, 2);  // Integer samples.
    WriteWord(out, 2, 2);
    WriteWord(out, kSampleRate, 4);
    WriteWord(out, kSampleRate * kFrameBytes, 4);
    WriteWord(out, kFrameBytes, 2);
    WriteWord(out, 16, 2);
    out.write("data", 4);
    WriteWord(out, static_cast<std::uint32_t>(dataBytes), 4);
}

}  // namespace
}  // namespace saltpaw

// These take the place of the functions that the sound library calls, in a program that links this file, as any
// definition in the program does. Unless a recording has the device, they pass the call on.

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int isCapture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowedChanges) {
    using saltpaw::standIn;
    static auto* const real = saltpaw::Real<decltype(SDL_OpenAudioDevice)>("SDL_OpenAudioDevice");
    if (!standIn.recording || isCapture || !standIn.buffer.empty())
        return real(device, isCapture, desired, obtained, allowedChanges);
    standIn.device = *desired;
    standIn.device.silence = 0;
    // SDL normally fills in the size itself. For 1024 samples of 2 channels at 16 bits it is 1024
    // * 2 * 16 / 8 = 4096 bytes.
    standIn.device.size =
        standIn.device.samples * standIn.device.channels * SDL_AUDIO_BITSIZE(standIn.device.format) / 8;
    standIn.buffer.resize(standIn.device.size);
    if (obtained) *obtained = standIn.device;
    return saltpaw::kStandInId;
}

extern "C" void SDL_CloseAudioDevice(SDL_AudioDeviceID device) {
    using saltpaw::standIn;
    static auto* const real = saltpaw::Real<decltype(SDL_CloseAudioDevice)>("SDL_CloseAudioDevice");
    if (device != saltpaw::kStandInId) return real(device);
    // Keeps the recording but empties the buffer, so the device can be opened again and the clock
    // goes back to the real one.
    standIn = {.recording = standIn.recording};
}

extern "C" Uint32 SDL_GetTicks() {
    using saltpaw::standIn;
    static auto* const real = saltpaw::Real<decltype(SDL_GetTicks)>("SDL_GetTicks");
    if (standIn.buffer.empty()) return real();
    // 22050 frames at 44100 Hz read as 500 ms. The product is taken in 64 bits, where it has room.
    return static_cast<Uint32>(standIn.framesMixed * 1000 / standIn.device.freq);
}

namespace saltpaw {

SoundRecording::SoundRecording(const std::filesystem::path& file)
    : _wav(file, std::ios::binary), _starts(std::filesystem::path(file).replace_extension(".csv")) {
    if (standIn.recording) throw std::logic_error("another recording is running");
    if (!_wav || !_starts) throw std::runtime_error("cannot write " + file.string());
    WriteWavHeader(_wav, 0);
    _starts << "seconds,clip,volume,pan,heard\n";
    // The speaker needs some driver before it opens; this one is never played.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // Set last: if the constructor throws, the destructor does not run, and nothing may be left
    // pointing here.
    standIn.recording = this;
}

SoundRecording::~SoundRecording() {
    Stop();
    standIn.recording = nullptr;
}

void SoundRecording::Attach() {
    Mixer& mixer = Mixer::Current();
    if (!mixer.GetSpeaker() || standIn.buffer.empty()) throw std::runtime_error("the speaker did not open");
    // The header is fixed to this format, so other samples would play back wrongly.
    if (standIn.device.freq != kSampleRate || standIn.device.format != AUDIO_S16LSB || standIn.device.channels != 2) {
        throw std::runtime_error(fmt::format("the speaker plays {} channels at {} Hz, in format {}",
                                             standIn.device.channels, standIn.device.freq, standIn.device.format));
    }
    mixer.onStart += {this, &SoundRecording::NoteStart};
}

void SoundRecording::Follow(double now) {
    if (!_isRecording || standIn.buffer.empty()) return;
    // With buffers of 1024 frames, the first is mixed at 0 s, and the second, which begins at
    // 0.0232 s, waits for the first frame at or past that moment.
    while (static_cast<double>(standIn.framesMixed) / kSampleRate <= now) {
        standIn.device.callback(standIn.device.userdata, standIn.buffer.data(),
                                static_cast<int>(standIn.buffer.size()));
        // Moved on after the callback, so that the library reads the time at which the buffer
        // begins while it mixes.
        standIn.framesMixed += standIn.device.samples;
        _wav.write(reinterpret_cast<const char*>(standIn.buffer.data()), std::ssize(standIn.buffer));
        _bytesWritten += std::ssize(standIn.buffer);
    }
}

void SoundRecording::Stop() {
    // The destructor calls this too, so a second call must do nothing.
    if (!std::exchange(_isRecording, false)) return;
    WriteWavHeader(_wav, _bytesWritten);
    _wav.close();
    _starts.close();
}

double SoundRecording::Seconds() const {
    return static_cast<double>(_bytesWritten) / kFrameBytes / kSampleRate;
}

void SoundRecording::NoteStart(const AudioClip& clip, SoundLevel level, bool isHeard) {
    Tally& tally = _tallies[clip.Name()];
    ++(isHeard ? tally.started : tally.refused);
    // Tallies go on after `Stop`, but the list is closed by then.
    if (_isRecording) {
        _starts << fmt::format("{:.3f},{},{:.3f},{:.2f},{}\n", Time::UnscaledNow(), clip.Name(), level.volume,
                               level.pan, isHeard ? 1 : 0);
    }
}

}  // namespace saltpaw
