#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "framework/ui/BaseUI.h"

namespace saltpaw {

/// The layers of the screen's canvas, from back to front.
enum class UIParentType { Under, Main, Popup, Top };

/// Makes each screen once, from the template of the "UI" container that is named like its class, and keeps it.
class UIManager final : public SceneSingleton<UIManager> {
public:
    void Describe(Fields& fields) override;

    /// Makes the screen if need be, and puts it on that layer; a popup always goes on the popup layer. Null when there
    /// is no such template.
    template <class T>
    T* GenerateUI(UIParentType parentType) {
        return dynamic_cast<T*>(GenerateUI(TypeName<T>(), parentType));
    }

    /// Leaves a screen that exists where it is.
    template <class T>
    T* GetUI(UIParentType parentType) {
        const Ref<BaseUI>* made = _uis.Find(TypeName<T>());
        return made ? dynamic_cast<T*>(made->Get()) : GenerateUI<T>(parentType);
    }

    void SetParent(BaseUI* ui, UIParentType parentType);

private:
    BaseUI* GenerateUI(const std::string& key, UIParentType parentType);
    Transform* RootOf(UIParentType parentType) const;

    Ref<Transform> UnderRoot;
    Ref<Transform> MainRoot;
    Ref<Transform> PopupRoot;
    Ref<Transform> TopRoot;
    OrderedMap<std::string, Ref<BaseUI>> _uis;
};

}  // namespace saltpaw
