#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace saltpaw {

class AudioClip;
struct SoundLevel;

/// Records the speaker's mix to a WAV file, on the app's stepped clock, and notes each clip that starts.
///
/// While it lives, it stands in for the sound device: the sound library opens it in place of one, and it asks the
/// library for each buffer once the clock has reached the moment where that buffer begins, as a device playing in real
/// time would. The library's own clock, which times its fades, reads the time of the samples mixed so far. So the
/// recording is what a player would have heard, and the same on every run. Make it before the app, which must run with
/// sound, and `Attach` it before the game starts. There can be one at a time.
class SoundRecording {
public:
    struct Tally {
        int started = 0;
        int refused = 0;  ///< For want of a free channel.
    };

    /// Beside the WAV file, with the extension ".csv", goes the list of the clips as they start.
    explicit SoundRecording(const std::filesystem::path& file);
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;
    ~SoundRecording();

    /// Opens the speaker and listens to the mixer. Throws when the speaker did not open on this recording.
    void Attach();
    /// Call after each frame: mixes every buffer that begins by `now`, and writes it down.
    void Follow(double now);
    /// Finishes the files. Later frames are not recorded.
    void Stop();

    /// By clip.
    const std::map<std::string, Tally>& Tallies() const { return _tallies; }
    double Seconds() const;

private:
    void NoteStart(const AudioClip& clip, SoundLevel level, bool isHeard);

    std::ofstream _wav;
    std::ofstream _starts;
    std::map<std::string, Tally> _tallies;
    std::int64_t _bytesWritten = 0;
    bool _isRecording = true;
};

}  // namespace saltpaw
