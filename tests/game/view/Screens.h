#pragma once

#include <string>
#include <vector>
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/view/UIManager.h"

namespace saltpaw {

template <class T>
T& ScreenOf() {
    return *Ref(UIManager::Instance()->GetUI<T>(UIParentType::Main));
}

/// The `T` at that path below a screen or a row; throws if there is none.
template <class T = UiRect>
T& PartOf(const Component& whole, std::string_view path) {
    return *Ref(Ref(whole.GetTransform().Find(path))->Object().GetComponent<T>());
}

/// The boxes of that class that show, from first to last.
template <class T>
std::vector<T*> BoxesOf(const Component& whole) {
    return whole.Object().GetComponentsInChildren<T>();
}

/// All the texts that show below it, joined by bars.
inline std::string TextsOf(const Component& whole) {
    std::string texts;
    for (const Text* text : BoxesOf<Text>(whole)) texts += (texts.empty() ? "" : "|") + text->GetText();
    return texts;
}

inline bool Shows(const Component& part) {
    return part.Object().IsActiveInHierarchy();
}

}  // namespace saltpaw
