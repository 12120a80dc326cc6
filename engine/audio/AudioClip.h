#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace saltpaw {

/// A sound or a piece of music: an Ogg Vorbis file below "audio". It is decoded only when the app has a speaker.
class AudioClip final : public Asset {
public:
    static std::vector<AssetLocation> Locate() { return LocateContentFiles("audio", ".ogg"); }
    static std::unique_ptr<AudioClip> Load(const AssetLocation& location);

    /// Silence of that many seconds.
    explicit AudioClip(float length) : _length(length) {}

    /// In seconds.
    float Length() const { return _length; }

private:
    float _length;
};

}  // namespace saltpaw
