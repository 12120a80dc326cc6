#include "framework/ui/popups/KestrovPopupManager.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "framework/services/debug/KestrovDebug.h"
#include "framework/services/settings/BuildSetting.h"

namespace saltpaw::KestrovFramework::UI {
namespace {

constexpr int kClosedPopupsKept = 2;

bool IsOpen(const KestrovPopup* popup) {
    return popup && popup->Object().IsActive();
}

const Template* FindIn(std::string_view folder, std::string_view path) {
    return Catalogue::Find<Template>(fmt::format("{}/{}", folder, path));
}

}  // namespace

void KestrovPopupManager::Describe(Fields& fields) {
    fields("_popupAssetBundle", _popupAssetBundle);
    fields("_popupAssetPack", _popupAssetPack);
}

void KestrovPopupManager::DestroyPopup(KestrovPopup& popup) {
    std::erase(_popupList, &popup);
    popup.Object().Destroy();
}

void KestrovPopupManager::DestroyInactivePopup() {
    std::erase(_popupList, nullptr);
    while (GetPopupListCount() - GetActivatedPopupCount() > kClosedPopupsKept) {
        DestroyPopup(**std::ranges::find_if_not(_popupList, IsOpen));
    }
}

int KestrovPopupManager::GetActivatedPopupCount() const {
    return static_cast<int>(std::ranges::count_if(_popupList, IsOpen));
}

KestrovPopup* KestrovPopupManager::CreatePopup(const PopupClass& popupClass) {
    if (!popupClass.attribute) {
        KestrovDebug::LogError(fmt::format(
            "[ KestrovPopupManager ] 팝업 로드 실패. {}에 Popup 어트리뷰트를 추가해주세요.", popupClass.name));
        return nullptr;
    }
    const Template* source = LoadTemplate(*popupClass.attribute);
    if (!source || !popupClass.findOn(source->Root())) {
        Log::Error("[ KestrovPopupManager ] 팝업 로드 실패. {}의 Popup 어트리뷰트 path를 확인해주세요.",
                   popupClass.name);
        return nullptr;
    }
    SceneObject& copy = Instantiate(*source, &GetTransform());
    copy.SetActive(false);
    return _popupList.emplace_back(popupClass.findOn(copy));
}

void KestrovPopupManager::Open(KestrovPopup& popup) const {
    popup.SetSortingOrder(SORT_ORDER() + GetActivatedPopupCount());
    popup.Show();
}

const Template* KestrovPopupManager::LoadTemplate(const PopupAttribute& attribute) const {
    using enum EPopupLoadType;
    if (attribute.type == RESOURCES) return FindIn("Framework", attribute.path);

    if (attribute.type == ASSET_PACK && BuildSetting::BuildSetting::Deploy() == BuildSetting::EDeploy::SERVICE) {
        if (_popupAssetPack) return FindIn(*_popupAssetPack, attribute.path);
        Log::Error("[ KestrovPopupManager ] 에셋팩이 null 입니다.");
    } else if (attribute.type == ASSET_PACK || attribute.type == ASSET_BUNDLE) {
        if (_popupAssetBundle) return FindIn(*_popupAssetBundle, attribute.path);
        Log::Error("[ KestrovPopupManager ] 에셋번들이 null 입니다.");
    }
    return nullptr;
}

}  // namespace saltpaw::KestrovFramework::UI
