/*
 * Keeps one popup stack per app and ties popups to it: showing pushes the popup with `CloseUI` as
 * its handler, and closing removes it before switching the object off.
 */
#include "framework/ui/BaseUI.h"

#include "engine/app/PerApp.h"
#include "framework/ui/UIStackSystem.h"

namespace saltpaw {
namespace {

struct PopupStack {
    Ref<UIStackSystem> stack;
};

}  // namespace

void BaseUI::SetUIStack(UIStackSystem& stack) {
    PerApp<PopupStack>().stack = stack;
}

void BaseUI::Initialize() {
    BringToFront();
    OnInitialize();
    // Set last, so `IsInit` is still false while `OnInitialize` runs.
    _isInit = true;
}

void BaseUI::ShowUI() {
    UIStackSystem* stack = PerApp<PopupStack>().stack;
    if (stack && IsPopup()) stack->Push(GetTransform(), {this, &BaseUI::CloseUI});
    BringToFront();
}

void BaseUI::CloseUI() {
    UIStackSystem* stack = PerApp<PopupStack>().stack;
    if (stack && IsPopup()) stack->Remove(GetTransform());
    Object().SetActive(false);
}

void BaseUI::BringToFront() {
    Object().SetActive(true);
    GetTransform().SetAsLastSibling();
}

}  // namespace saltpaw
