#include "framework/ui/popups/KestrovPopup.h"

#include "engine/ui/Canvas.h"
#include "framework/ui/SceneObjectExtention.h"
#include "framework/ui/popups/PopupManager.h"

namespace saltpaw::KestrovFramework::UI {

void KestrovPopup::Show() {
    PrevOpen();
    AnimationOpen({this, &KestrovPopup::PostOpen});
}

void KestrovPopup::Close() {
    BeginClosing();
    AnimationClose({this, &KestrovPopup::FinishClosing});
}

void KestrovPopup::SetSortingOrder(int order) {
    SafeSortingOrder(GetComponent<Canvas>(), order);
}

void KestrovPopup::AnimationOpen(Handler<> callback) {
    Object().SetActive(true);
    callback();
}

void KestrovPopup::AnimationClose(Handler<> callback) {
    Object().SetActive(false);
    callback();
}

void KestrovPopup::FinishClosing() {
    PostClose();
    if (IsDestroyImmediatelyWhenClose()) PopupManager::Instance().DestroyPopup(*this);
}

}  // namespace saltpaw::KestrovFramework::UI
