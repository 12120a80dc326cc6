/*
 * Opens and closes the title and wakes its cat on a tap. OnInitialize has to run before Show,
 * since it creates the animation system that Show and OnClick use.
 */
#include "game/view/hud/TitleUI.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Button.h"
#include "game/view/CameraManager.h"

namespace saltpaw {

void TitleUI::Describe(Fields& fields) {
    fields("animator", animator);
    fields("catButton", catButton);
    fields("snore", snore);
    fields("stage", stage);
}

void TitleUI::OnInitialize() {
    catButton->onClick += {this, &TitleUI::OnClick};
    _catAnimation.emplace(animator);
}

void TitleUI::Show() {
    CameraManager::Instance().FitView();
    Camera* camera = CameraManager::Instance().MainCam();
    // Keeping the local pose gives the stage the same offset from the camera as it had from its
    // old parent. Without a camera it is left with no parent.
    stage->SetParent(camera ? &camera->GetTransform() : nullptr, Keep::LocalPose);
    stage->Object().SetActive(true);
    _catAnimation->PlayMovingBlend(0, 1);
    _catAnimation->PlayAnimation(CatAnimationParams::IsSitSleep);
    snore->SetActive(true);
    ShowUI();
}

void TitleUI::Close() {
    stage->Object().SetActive(false);
    stage->SetParent(&GetTransform(), Keep::LocalPose);
    CloseUI();
}

void TitleUI::OnClick() {
    snore->SetActive(false);
    _catAnimation->SetBool(CatAnimationParams::IsSitSleep, false);
    _catAnimation->PlayAnimation(CatAnimationParams::Surprised);
}

}  // namespace saltpaw
