/*
 * Adds unscaled frame times to a session sum kept beside the total read at launch, and stores the
 * two as one number when the app loses focus, pauses or quits.
 */
#include "framework/services/analytics/PlayTimeManager.h"

#include <utility>

#include "engine/app/Time.h"
#include "engine/storage/Preferences.h"

namespace saltpaw {

void PlayTimeManager::Initialize() {
    _earlierPlayTime = Preferences::Current().GetFloat(KEY);
    _sessionPlayTime = 0;
    _isInit = true;
    _isPlaying = true;
}

void PlayTimeManager::SavePlayTime() const {
    if (_isInit) Preferences::Current().SetFloat(KEY, PlayTime());
}

void PlayTimeManager::OnUpdate() {
    // A cleared flag costs one frame: the exchange yields false, so that delta is dropped, and
    // sets the flag for the next.
    if (_isInit && std::exchange(_isPlaying, true)) _sessionPlayTime += Time::UnscaledDelta();
}

void PlayTimeManager::OnAppFocus(bool isFocused) {
    _isPlaying = isFocused;
    if (!isFocused) SavePlayTime();
}

void PlayTimeManager::OnAppPause(bool isPaused) {
    if (isPaused) {
        SavePlayTime();
    } else {
        _isPlaying = false;
    }
}

}  // namespace saltpaw
