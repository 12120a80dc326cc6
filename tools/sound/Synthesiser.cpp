/*
 * Renders each layer of a recipe stroke by stroke and mixes the strokes into one stereo track. A
 * layer has its own random generator, which first places the strokes and then varies their pitch,
 * loudness and pan, and feeds the noise. A stroke is either computed sample by sample or read from
 * a recording. Room, ending and level are applied last, to the whole mix.
 */
#include "tools/sound/Synthesiser.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace saltpaw::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 16'000;
constexpr double kRelease = 0.012;  // Seconds in which every stroke closes, so that none ends in a click.

/// From -1 to 1. The standard's distributions differ between libraries; its generators do not.
double Chance(std::mt19937& random) {
    return static_cast<double>(random()) / (std::mt19937::max() / 2.0) - 1;
}

// Interpolates between neighbouring values, for a progress from 0 to 1. With three values,
// progress 0.25 gives place 0.5, halfway between the first two. The curve must not be empty; a
// single value holds throughout.
double Sample(const Curve& curve, double progress) {
    const double place = progress * static_cast<double>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - std::floor(place));
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    Output Pass(double input, double frequency, double q) {
        // The cap keeps the tangent's argument near 1.14 at most, short of the quarter turn where
        // it would blow up.
        const double g = std::tan(kTurn / 2 * std::min(frequency, kHighestFrequency) / kSampleRate);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
        const double low = _low + g * band;
        // The fields hold integrator state from sample to sample, so each stroke needs fresh
        // filters.
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band / q};
    }

private:
    double _band = 0;
    double _low = 0;
};

Track Strike(const Layer& layer, double semitones, std::mt19937& random) {
    const double shift = std::exp2(semitones / 12);
    Track stroke(ToFrames(layer.length));
    Filter band;
    Filter lowpass;
    double phase = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / layer.length;
        const double decayed = layer.decay > 0 ? time / layer.decay : 0;
        const double wobble = std::sin(kTurn * layer.vibrato.front() * time) * layer.vibrato.back();
        const double pitch = Sample(layer.pitch, progress) * shift * std::exp2(wobble / 12);
        // Summing the phase keeps the wave unbroken while the pitch moves.
        phase += kTurn * pitch / kSampleRate;

        double value = layer.partials.empty() ? Chance(random) * std::exp(-decayed) : 0;
        for (const Partial& partial : layer.partials) {
            // Later partials are dropped too, which suits a list in rising order of ratio.
            if (pitch * partial.ratio > kHighestFrequency) break;
            value += partial.strength * std::sin(phase * partial.ratio) * std::exp(-decayed * partial.damping);
        }
        if (!layer.band.empty()) value = band.Pass(value, Sample(layer.band, progress) * shift, layer.q).band;
        if (!layer.lowpass.empty()) value = lowpass.Pass(value, Sample(layer.lowpass, progress) * shift, 0.7).low;

        // The smallest factor wins: a stroke of 0.2 seconds starts closing at 0.188.
        value *= Sample(layer.shape, progress) * std::min({1.0, time / layer.attack, (layer.length - time) / kRelease});
        stroke[i] = {static_cast<float>(value), static_cast<float>(value)};
    }
    return stroke;
}

/// Scattered strokes each get a slot of the span and stray within it, which leaves neither clumps nor long gaps.
std::vector<double> StrokeTimes(const Layer& layer, std::mt19937& random) {
    if (layer.scatter <= 0) return layer.at;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(layer.scatter));
    for (int i = 0; i < layer.scatter; ++i) {
        // With five strokes between 0 and 10 seconds, the first falls between 0 and 2, the second
        // between 2 and 4.
        times.push_back(std::lerp(layer.at.front(), layer.at.back(), (i + 0.5 + Chance(random) / 2) / layer.scatter));
    }
    return times;
}

}  // namespace

Track Synthesise(const Recipe& recipe, const std::filesystem::path& recordings) {
    Track track;
    std::mt19937::result_type seed = 0;
    for (const Layer& layer : recipe.layers) {
        // Seeding by position means that a layer's strokes do not change when another is appended
        // after it.
        std::mt19937 random(++seed);
        std::size_t count = 0;
        for (const double time : StrokeTimes(layer, random)) {
            // Steps repeat in turn, so the fourth stroke of a layer with three steps takes the
            // first again. The list must not be empty.
            const double semitones = layer.steps[count++ % layer.steps.size()] + Chance(random) * layer.spread;
            // Scattered strokes lose between 0 and 6 decibels.
            const double softer = layer.scatter > 0 ? 3 * (1 + Chance(random)) : 0;
            const auto pan = static_cast<float>(Chance(random) * std::min(layer.width, 1.0));
            const Track stroke = layer.recording.empty() ? Strike(layer, semitones, random)
                                                         : ReadTrack(recordings / (layer.recording + ".raw"));
            MixInto(track, stroke, ToFrames(time), FromDecibels(layer.gain - softer), pan);
        }
    }
    // The room comes before the ending so that its echoes are wrapped or faded too, and the level
    // comes last because both change it.
    if (recipe.room > 0) AddRoom(track, static_cast<float>(recipe.room));
    if (recipe.loop) {
        WrapAround(track, ToFrames(recipe.length));
    } else {
        FadeOut(track, ToFrames(recipe.length));
    }
    Normalise(track);
    return track;
}

}  // namespace saltpaw::sound
