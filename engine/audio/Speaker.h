#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

struct Mix_Chunk;

namespace saltpaw {

class AudioClip;

/// How a sound reaches the ears.
struct SoundLevel {
    float volume = 0;  ///< From 0 to 1.
    float pan = 0;     ///< From -1, on the left, to 1.

    bool operator==(const SoundLevel&) const = default;
};

/// The sound device. It only makes things heard: nothing that play depends on is read back from it.
class Speaker {
    struct Opened {};

public:
    /// Names one run of a clip. Zero is none, and one that has ended is ignored.
    using Voice = std::uint64_t;

    /// Null, after a warning, when there is no device.
    static std::unique_ptr<Speaker> Open();
    explicit Speaker(Opened) {}
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Makes the clip ready to start. False when the file is damaged.
    bool Decode(const AudioClip& clip, std::string_view file);

    Voice Start(const AudioClip& clip, bool loop, SoundLevel level);
    void SetLevel(Voice voice, SoundLevel level);
    void Stop(Voice voice);
    void SetPaused(bool isPaused);

private:
    static constexpr int kChannelCount = 48;

    struct Channel {
        Voice voice = 0;
        SoundLevel level;
    };

    int ChannelOf(Voice voice) const;
    void Apply(int channel, SoundLevel level);

    std::map<const AudioClip*, Mix_Chunk*> _decoded;
    std::array<Channel, kChannelCount> _channels;
    Voice _lastVoice = 0;
};

}  // namespace saltpaw
