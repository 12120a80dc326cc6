/*
 * Hides a change of map behind water effects placed at the camera. Start cancels the transition in
 * progress through the shared token source, then runs an optional wave, the looping cover, the
 * caller's action and the closing effects. The cover fades out at the end, or earlier when a newer
 * transition cancels the token.
 */
#include "game/shell/LoadingMapSystem.h"

#include "engine/app/Log.h"
#include "engine/render/Camera.h"
#include "game/shell/AllString.h"
#include "game/shell/GameManager.h"
#include "game/view/Effects.h"

namespace saltpaw {

namespace LoadingMapSystem {
namespace {

constexpr float kWaveSeconds = 1;
constexpr float kLongestFadeOut = 3;

struct Transition {
    Ref<Camera> cam;
    CancellationSource _tokenSource;
};

Lease<FXController> PlayAtCamera(std::string_view key) {
    return PlayEffect(key, ToVec3(PerApp<Transition>().cam->GetTransform().Position2D()));
}

/// An effect that loops would never stop by itself if its transition were cut short.
void FadeOut(const Lease<FXController>& effect) {
    if (effect) effect->StopSoftAndRestore(kLongestFadeOut);
}

Task<> WaveStart(CancellationToken token) {
    const Lease<FXController> wave = PlayAtCamera(AllString::FX_WaterScreenStart);
    // The callback holds its own copy of the lease and can fire after the wave has ended, which is
    // why FadeOut tests the lease first.
    token.OnCancel([wave] { FadeOut(wave); });
    co_await Delay(kWaveSeconds, token);
    if (wave) wave->StopAndRestore(StopBehavior::StopEmittingAndClear);
}

Task<> _Task(CancellationToken token, bool useWaveStart, std::function<void()> action) {
    if (useWaveStart) co_await WaveStart(token);
    const Lease<FXController> cover = PlayAtCamera(AllString::FX_WaterScreenLooping);
    token.OnCancel([cover] { FadeOut(cover); });
    // The cover is already playing when the action runs. Without the opening wave nothing is
    // awaited before this point, so the action finishes inside the caller's own call.
    if (action) Log::Guarded(action);

    co_await NextFrame(token);
    PlayAtCamera(AllString::FX_WaterScreenEnd);
    PlayAtCamera(AllString::FX_WaterScreenAfterBubble);
    co_await NextFrame(token);
    FadeOut(cover);
}

void Start(bool useWaveStart, std::function<void()> action) {
    Transition& transition = PerApp<Transition>();
    // The camera is looked up again once the stored one is gone.
    if (!transition.cam) transition.cam = GameManager::Instance()->mainCamera;
    if (transition.cam) return _Task(transition._tokenSource.Restart(), useWaveStart, std::move(action)).Forget();
    // With no camera there is nothing to cover, but the change of map must still happen.
    if (action) action();
}

}  // namespace

void OnStartEnter(std::function<void()> action) {
    Start(true, std::move(action));
}

void OnStartEnterAfterLoop(std::function<void()> action) {
    Start(false, std::move(action));
}

}  // namespace LoadingMapSystem

}  // namespace saltpaw
