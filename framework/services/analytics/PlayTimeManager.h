#pragma once

#include "framework/core/Singleton.h"

namespace saltpaw {

/// Counts the seconds played, over all launches and whatever the time scale.
class PlayTimeManager final : public SceneSingleton<PlayTimeManager> {
public:
    static constexpr const char* KEY = "PIMBLE_CUSTOM_PLAY_TIME_KEY";

    /// Reads the stored total and starts counting.
    void Initialize();
    /// Sets the preference, unless the stored total has not been read yet.
    void SavePlayTime() const;

    float PlayTime() const { return static_cast<float>(_earlierPlayTime + _sessionPlayTime); }
    float SessionPlayTime() const { return static_cast<float>(_sessionPlayTime); }

private:
    void OnUpdate() override;
    void OnAppFocus(bool isFocused) override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { SavePlayTime(); }

    double _earlierPlayTime = 0;
    double _sessionPlayTime = 0;
    bool _isInit = false;
    bool _isPlaying = false;  ///< While false, the next frame spans time spent away, and is not counted.
};

}  // namespace saltpaw
