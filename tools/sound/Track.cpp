/*
 * Holds the operations on whole tracks: reading and writing raw frames, mixing, reverberation, the
 * two kinds of ending, and levelling. Apart from reading and writing, they change the caller's
 * track in place, and several change its length, so their order matters.
 */
#include "tools/sound/Track.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace saltpaw::sound {
namespace {

constexpr double kLoudness = -15;    // Decibels below full scale, as the mean power of the loudest moment.
constexpr double kMoment = 0.1;      // Seconds.
constexpr double kHighestPeak = -3;  // Leaves room for the encoder's overshoot.

/// One side of a Schroeder reverberator: damped echoes side by side, then smeared by all-pass filters.
void Reverberate(Track& track, float Frame::* side, std::size_t detune, float amount) {
    std::vector<float> wet(track.size());
    for (const std::size_t delay : {1187, 1361, 1559, 1777}) {
        std::vector<float> line(delay + detune);
        float damped = 0;
        for (std::size_t i = 0; i < track.size(); ++i) {
            // The line is a ring: this slot still holds what was stored one full line ago, and is
            // read before it is overwritten.
            float& echo = line[i % line.size()];
            wet[i] += echo / 4;
            // Averaging with the previous value dulls the echo, so high frequencies die sooner.
            // The factor 0.78 below makes every round quieter.
            damped += (echo - damped) * 0.5f;
            echo = track[i].*side + damped * 0.78f;
        }
    }
    for (const std::size_t delay : {557, 223}) {
        std::vector<float> line(delay + detune);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& held = line[i % line.size()];
            const float fed = wet[i] + held * 0.5f;
            wet[i] = held - fed * 0.5f;
            held = fed;
        }
    }
    for (std::size_t i = 0; i < track.size(); ++i) track[i].*side += wet[i] * amount;
}

}  // namespace

Track ReadTrack(const std::filesystem::path& file) {
    Track track(std::filesystem::file_size(file) / sizeof(Frame));
    std::ifstream in(file, std::ios::binary);
    // A read that comes up short sets the fail state, so a truncated file throws too.
    in.read(reinterpret_cast<char*>(track.data()), std::ssize(track) * sizeof(Frame));
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return track;
}

void WriteTrack(const std::filesystem::path& file, const Track& track) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(track.data()), std::ssize(track) * sizeof(Frame));
    // Flushing here brings out write errors that the destructor would swallow.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void MixInto(Track& track, const Track& part, std::size_t start, float gain, float pan) {
    track.resize(std::max(track.size(), start + part.size()));
    // The squares of both gains add up to the same sum at any pan, so the power stays even. A pan
    // outside -1 to 1 would give the root of a negative number.
    const float left = gain * std::sqrt(1 - pan);
    const float right = gain * std::sqrt(1 + pan);
    for (std::size_t i = 0; i < part.size(); ++i) {
        track[start + i].left += part[i].left * left;
        track[start + i].right += part[i].right * right;
    }
}

void AddRoom(Track& track, float amount) {
    track.resize(track.size() + ToFrames(1.5));
    Reverberate(track, &Frame::left, 0, amount);
    // Slightly longer delays on the right make the two sides differ, which widens the room.
    Reverberate(track, &Frame::right, 23, amount);
}

void WrapAround(Track& track, std::size_t frames) {
    for (std::size_t i = frames; i < track.size(); ++i) {
        // The remainder lets a tail longer than the loop go round several times. The loop needs at
        // least one frame.
        track[i % frames].left += track[i].left;
        track[i % frames].right += track[i].right;
    }
    track.resize(frames);
}

void FadeOut(Track& track, std::size_t frames) {
    track.resize(frames);
    const std::size_t fade = frames / 5;
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        // Counts back from the end: of 100 frames the last 20 fade, frame 99 to 0 and frame 80 to
        // 0.95.
        track[frames - 1 - i].left *= gain;
        track[frames - 1 - i].right *= gain;
    }
}

void Normalise(Track& track) {
    const auto power = [&](std::size_t i) {
        return (track[i].left * track[i].left + track[i].right * track[i].right) / 2;
    };
    const std::size_t window = ToFrames(kMoment);
    double energy = 0;
    double loudest = 0;
    double peak = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // A running sum over the last 0.1 seconds: the new frame enters and the one that left the
        // window is taken out. Dividing by the full window counts a shorter sound as if silence
        // surrounded it.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy / static_cast<double>(window));
        peak = std::max<double>({peak, std::abs(track[i].left), std::abs(track[i].right)});
    }
    if (peak == 0) throw std::runtime_error("the sound is silent");

    // The smaller gain wins. With a peak of 1 and a loudest power of 0.01, loudness asks for about
    // 1.78 but the peak allows only 0.71.
    const auto gain =
        static_cast<float>(std::min(FromDecibels(kLoudness) / std::sqrt(loudest), FromDecibels(kHighestPeak) / peak));
    for (Frame& frame : track) frame = {frame.left * gain, frame.right * gain};
}

}  // namespace saltpaw::sound
