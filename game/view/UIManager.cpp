/*
 * Keeps one instance of each screen, keyed by name, under one of four layer roots. The first
 * request copies the template under a root and initializes it; later ones reuse the copy and only
 * place it again.
 */
#include "game/view/UIManager.h"

#include "engine/ui/UiRect.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

void UIManager::Describe(Fields& fields) {
    fields("UnderRoot", UnderRoot);
    fields("MainRoot", MainRoot);
    fields("PopupRoot", PopupRoot);
    fields("TopRoot", TopRoot);
}

BaseUI* UIManager::GenerateUI(const std::string& key, UIParentType parentType) {
    if (!_uis.Contains(key)) {
        const BaseUI* source = ResourceManager::Instance().UI.GetItem(key);
        BaseUI* made = source ? &Instantiate(*source, RootOf(parentType)) : nullptr;
        // A key without a template is stored as null too, so later requests return null without
        // searching again.
        _uis[key] = made;
    }
    BaseUI* ui = _uis[key];
    if (!ui) return nullptr;

    // Runs on every request, so asking for an existing screen with another layer moves it there.
    SetParent(ui, ui->IsPopup() ? UIParentType::Popup : parentType);
    if (!ui->IsInit()) {
        ui->Initialize();
        // Comes after the screen has its parent, which it is stretched over, and only once.
        if (auto* rect = ui->GetComponent<UiRect>()) rect->StretchOverParent();
    }
    return ui;
}

void UIManager::SetParent(BaseUI* ui, UIParentType parentType) {
    if (!ui) return Log::Error("target is null. Type = {}", EnumName(parentType));
    Transform& transform = ui->GetTransform();
    transform.SetParent(RootOf(parentType), Keep::LocalPose);
    // The template's own offset and rotation are dropped; its scale is kept.
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
}

Transform* UIManager::RootOf(UIParentType parentType) const {
    switch (parentType) {
        case UIParentType::Under: return UnderRoot;
        case UIParentType::Main: return MainRoot;
        case UIParentType::Popup: return PopupRoot;
        case UIParentType::Top: return TopRoot;
    }
    Log::Error("예외처리 필요. Type = {}", EnumName(parentType));
    return MainRoot;
}

}  // namespace saltpaw
