#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {
class Image;
class Sprite;
}  // namespace saltpaw

namespace saltpaw::KestrovFramework::UI {

/// Plays a list of sprites on an image, evenly over `_playTime` seconds of game time, and then switches its object off
/// unless it loops. Without `_image` it takes the one on its own object.
///
///     SpriteClip: {_spriteList: [Spark1, Spark2, Spark3], _playTime: 0.3, _isLoop: true, _isAutoPlay: true}
class SpriteClip final : public Component {
public:
    void Describe(Fields& fields) override;

    Image* GetImage() const { return _image; }
    void SetLoop(bool isLoop) { _isLoop = isLoop; }

    /// From the first frame. A playback that has looped, or is cut short, never calls back.
    void Play(Handler<> completeCallback = {});
    /// Goes back to the first frame.
    void Stop();

    /// Waits a frame first while there is no image yet.
    Task<> SetSprite(int index);
    void SetSprite(const Sprite* sprite);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _playRoutine.Stop(); }

    bool CheckHasSprites() const;
    Routine Playback(Handler<> completeCallback);

    Ref<Image> _image;
    std::vector<const Sprite*> _spriteList;
    bool _isMaintainSize = false;
    bool _isLoop = false;
    bool _isAutoPlay = false;
    float _playTime = 0;
    RoutineHandle _playRoutine;
    CancellationSource _lifetime;
};

}  // namespace saltpaw::KestrovFramework::UI
