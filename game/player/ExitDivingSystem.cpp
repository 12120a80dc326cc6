/*
 * Lifts the cat's model out of view, then hands over to the restaurant phase. `ExitDiving` raises
 * `_isExiting`, pops the ring and starts the rise; the end of that tween lowers the flag, hides
 * the ring and enters the phase. `Initialize` must come first, as it records the ring's normal
 * scale.
 */
#include "game/player/ExitDivingSystem.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "framework/services/sound/SoundManager.h"
#include "game/shell/AllString.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/view/CameraManager.h"
#include "game/view/Effects.h"

namespace saltpaw {
namespace {

constexpr float kRiseBeyondView = 3;

}  // namespace

void ExitDivingSystem::Describe(Fields& fields) {
    fields("useCam", useCam);
    fields("tubeObj", tubeObj);
    fields("tubePunchScaleInfo", tubePunchScaleInfo);
    fields("exitEase", exitEase);
}

void ExitDivingSystem::Initialize(Transform& player, Transform& model) {
    _player = player;
    _model = model;
    tubeObj->Object().SetActive(false);
    _originModelPos = player.LocalPosition();
    _originTubeScale = tubeObj->LocalScale();
}

void ExitDivingSystem::ExitDiving() {
    // A rise under way is dropped with its completion, or the restaurant would be entered twice.
    _tween.Kill();
    _isExiting = true;

    const Ref<Camera> camera = CameraManager::Instance().MainCam();
    if (!useCam) camera->GetTransform().SetParent(nullptr);
    PopTube();

    // From the model's height, the camera size and then a margin: at y = -10 with a size of 5 the
    // target is -10 + 5 + 3 = -2.
    const float top = _model->Position().y + camera->orthographicSize + kRiseBeyondView;
    _tween = Tween::MoveY(*_model, top, exitEase.duration)
                 .SetEase(exitEase.customEase)
                 .OnComplete({this, &ExitDivingSystem::OnSurfaced});
}

void ExitDivingSystem::PopTube() {
    tubeObj->Object().SetActive(true);
    PlayMeow(SoundManager::Instance()->PlaySFX(AllString::Sfx_TubePop, false, false).Length()).Forget();
    // An earlier punch must stop before the scale is reset, or it would go on changing the scale
    // under the new one.
    Tween::KillAll(*tubeObj);
    tubeObj->SetLocalScale(_originTubeScale);
    tubePunchScaleInfo.Play(*tubeObj);
    PlayEffect(AllString::FX_CookFaildSmoke, _player->Position());
}

Task<> ExitDivingSystem::PlayMeow(float delay) {
    co_await Delay(delay);
    SoundManager::Instance()->PlaySFX(AllString::Sfx_Meow_1, true, false);
}

void ExitDivingSystem::OnSurfaced() {
    _isExiting = false;
    _model->SetLocalPosition(_originModelPos);
    tubeObj->Object().SetActive(false);
    PhaseManager::Instance()->EnterPhaseTycoon();
}

}  // namespace saltpaw
