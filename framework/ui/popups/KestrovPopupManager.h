#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Names.h"
#include "framework/ui/popups/KestrovPopup.h"

namespace saltpaw {
class Template;
}

namespace saltpaw::KestrovFramework::UI {

/// Makes each popup class once, under its own object, stacks the open ones by sorting order, and thins out the closed.
///
/// The built-in resources are the templates below "Framework". A bundle or a pack is another folder of templates,
/// which the fields `_popupAssetBundle` and `_popupAssetPack` name.
class KestrovPopupManager : public Component {
public:
    void Describe(Fields& fields) override;

    virtual int SORT_ORDER() const { return 0; }

    /// Opens the first listed popup that is a `T`, or a new one, in front of the others. `onCreated` runs before every
    /// opening. Null, with an error in the log, when there is no way to make one.
    template <std::derived_from<KestrovPopup> T>
    T* Show(const std::function<void(T&)>& onCreated = {}, Handler<> onClosed = {}) {
        T* popup = FindPopup<T>([](const T&) { return true; });
        if (!popup) {
            DestroyInactivePopup();
            popup = Create<T>();
        }
        if (!popup) return nullptr;
        popup->OnClosed = std::move(onClosed);
        if (onCreated) onCreated(*popup);
        Open(*popup);
        return popup;
    }

    /// The listed popup of exactly that class.
    template <std::derived_from<KestrovPopup> T>
    T* GetPopup() const {
        return FindPopup<T>([](const T& popup) { return typeid(popup) == typeid(T); });
    }

    /// A new popup, listed and switched off.
    template <std::derived_from<KestrovPopup> T>
    T* Create() {
        const auto find = [](const SceneObject& object) -> KestrovPopup* { return object.GetComponent<T>(); };
        return static_cast<T*>(CreatePopup({TypeName<T>(), GetPopupAttribute<T>(), find}));
    }

    template <class T>
    static std::optional<PopupAttribute> GetPopupAttribute() {
        if constexpr (requires { T::kPopup; }) return T::kPopup;
        return std::nullopt;
    }

    void DestroyPopup(KestrovPopup& popup);
    /// Destroys closed popups, the oldest first, until two are left.
    void DestroyInactivePopup();

    int GetLastSortingOrder() const { return SORT_ORDER() + GetPopupListCount(); }
    int GetPopupListCount() const { return static_cast<int>(_popupList.size()); }
    int GetActivatedPopupCount() const;

protected:
    struct PopupClass {
        std::string_view name;
        std::optional<PopupAttribute> attribute;
        KestrovPopup* (*findOn)(const SceneObject&);
    };

    KestrovPopupManager() = default;

    virtual KestrovPopup* CreatePopup(const PopupClass& popupClass);

    std::optional<std::string> _popupAssetBundle;
    std::optional<std::string> _popupAssetPack;

private:
    template <class T>
    T* FindPopup(bool (*matches)(const T&)) const {
        for (KestrovPopup* listed : _popupList) {
            if (T* popup = dynamic_cast<T*>(listed); popup && matches(*popup)) return popup;
        }
        return nullptr;
    }

    void Open(KestrovPopup& popup) const;
    const Template* LoadTemplate(const PopupAttribute& attribute) const;

    std::vector<Ref<KestrovPopup>> _popupList;
};

}  // namespace saltpaw::KestrovFramework::UI
