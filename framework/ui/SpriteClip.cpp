/*
 * Shows sprites one after another from a single routine, whose handle lets a new `Play`, `Stop` or
 * the disabling of the object end it. Setting a frame by index is a separate task bound to
 * `_lifetime`, so stopping the routine does not cancel it.
 */
#include "framework/ui/SpriteClip.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "framework/services/debug/KestrovDebug.h"

namespace saltpaw::KestrovFramework::UI {

void SpriteClip::Describe(Fields& fields) {
    fields("_image", _image);
    fields("_spriteList", _spriteList);
    fields("_isMaintainSize", _isMaintainSize);
    fields("_isLoop", _isLoop);
    fields("_isAutoPlay", _isAutoPlay);
    fields("_playTime", _playTime);
}

void SpriteClip::Play(Handler<> completeCallback) {
    if (!CheckHasSprites()) return;
    // Switching the object on can start an auto-play through `OnEnable`; the stop that follows
    // ends it, so that only the playback with this callback goes on.
    Object().SetActive(true);
    _playRoutine.Stop();
    _playRoutine = StartRoutine(Playback(std::move(completeCallback)));
}

void SpriteClip::Stop() {
    _playRoutine.Stop();
    SetSprite(0).Forget();
}

Task<> SpriteClip::SetSprite(int index) {
    if (!_image) co_await NextFrame(_lifetime.Token());
    if (!CheckHasSprites()) co_return;
    // With three sprites the indices 0 to 2 pass, and 3 is logged and leaves the image alone.
    if (index >= 0 && index < std::ssize(_spriteList)) {
        SetSprite(_spriteList[static_cast<std::size_t>(index)]);
    } else {
        KestrovDebug::LogError(fmt::format("[ SpriteClip ] _spriteList.Count({0}) is smaller than index({1}).",
                                           _spriteList.size(), index));
    }
}

void SpriteClip::SetSprite(const Sprite* sprite) {
    if (!_image) return;
    _image->SetSprite(sprite);
    if (!_isMaintainSize) _image->SetNativeSize();
}

void SpriteClip::OnCreate() {
    if (!_image) _image = GetComponent<Image>();
}

void SpriteClip::OnEnable() {
    if (_isAutoPlay) Play();
}

bool SpriteClip::CheckHasSprites() const {
    if (_spriteList.empty()) KestrovDebug::LogError("[ SpriteClip ] _spriteList is null.");
    return !_spriteList.empty();
}

Routine SpriteClip::Playback(Handler<> completeCallback) {
    if (!_image) co_await NextFrame();
    while (true) {
        for (const Sprite* sprite : _spriteList) {
            SetSprite(sprite);
            // Three sprites over 0.3 seconds get 0.1 seconds each.
            co_await Delay(_playTime / static_cast<double>(_spriteList.size()));
        }
        if (!_isLoop) break;
        // Dropped after the first full pass, so a loop that `SetLoop(false)` ends later calls
        // nobody.
        completeCallback = {};
    }
    Object().SetActive(false);
    completeCallback();
}

}  // namespace saltpaw::KestrovFramework::UI
