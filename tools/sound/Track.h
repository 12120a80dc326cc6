#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

namespace saltpaw::sound {

inline constexpr int kSampleRate = 44100;

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline float FromDecibels(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

struct Frame {
    float left = 0;
    float right = 0;
};

/// Stereo sound. On disk it is its frames as they lie in memory, which sox and fluidsynth call raw float.
using Track = std::vector<Frame>;

Track ReadTrack(const std::filesystem::path& file);
void WriteTrack(const std::filesystem::path& file, const Track& track);

/// Adds `part` from frame `start` on, and lengthens the track if it must. `pan` runs from -1 (left) to 1.
void MixInto(Track& track, const Track& part, std::size_t start, float gain = 1, float pan = 0);

/// Adds the echoes of a small room, and the time they need to die away.
void AddRoom(Track& track, float amount);

/// Makes a loop of `frames` frames: what rings on past the end sounds over the beginning, so there is no seam.
void WrapAround(Track& track, std::size_t frames);

/// Cuts the track to `frames` frames, the last of which fade out.
void FadeOut(Track& track, std::size_t frames);

/// Brings the loudest moment to the level that all sounds share, or as near as the peaks allow.
void Normalise(Track& track);

}  // namespace saltpaw::sound
