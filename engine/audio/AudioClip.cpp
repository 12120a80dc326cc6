/*
 * Turns an Ogg Vorbis file into a clip. The length comes from the page headers alone, so it is
 * known with no sound device too. Only when the mixer has a speaker are the samples decoded, and
 * the speaker keeps them under the clip's address.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>

#include "engine/assets/DataNode.h"
#include "engine/audio/Mixer.h"

namespace saltpaw {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    return value;
}

/// The first page gives the sample rate, and the last one the count of samples.
std::optional<float> VorbisLength(std::string_view file) {
    constexpr std::size_t kPageHeader = 27;
    constexpr int kLastPageFlag = 4;

    std::uint64_t rate = 0;
    while (file.size() >= kPageHeader && file.starts_with("OggS")) {
        const std::size_t segments = LittleEndian(file.substr(kPageHeader - 1, 1));
        // A page is its 27 byte header, one size byte per segment, and the segments: two of sizes
        // 255 and 10 make 27 + 2 + 265 = 294 bytes.
        std::size_t pageSize = kPageHeader + segments;
        for (const char segment : file.substr(kPageHeader, segments)) pageSize += static_cast<std::uint8_t>(segment);
        if (pageSize > file.size()) break;

        const std::string_view body = file.substr(0, pageSize).substr(kPageHeader + segments);
        // The rate follows a 7 byte signature, a 4 byte version and 1 byte of channels.
        if (rate == 0 && body.starts_with("\x01vorbis") && body.size() >= 16) rate = LittleEndian(body.substr(12, 4));
        if (rate == 0) break;
        // Bytes 6 to 13 count the samples up to this page's end: 88200 at 44100 Hz last 2 seconds.
        if (file[5] & kLastPageFlag)
            return static_cast<float>(LittleEndian(file.substr(6, 8))) / static_cast<float>(rate);
        file.remove_prefix(pageSize);
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const AssetLocation& location) {
    const std::string file = ReadContentFile(location.path);
    const std::optional<float> length = VorbisLength(file);
    if (!length) throw ContentError(location.path + ": not a whole Ogg Vorbis file");

    auto clip = std::make_unique<AudioClip>(*length);
    Speaker* speaker = Mixer::Current().GetSpeaker();
    if (speaker && !speaker->Decode(*clip, file)) throw ContentError(location.path + ": the sound cannot be decoded");
    return clip;
}

}  // namespace saltpaw
