/*
 * Holds the popups in a vector whose back is the top. `Pop` only calls the close handler, and the
 * entry goes when that handler calls `Remove`.
 */
#include "framework/ui/UIStackSystem.h"

#include "engine/scene/SceneObject.h"

namespace saltpaw {

int UIStackSystem::IsExistInUIStack(const Transform& ui) const {
    const auto found = std::ranges::find_if(_uiStack, [&](const UICloseInfo& entry) { return entry.ui == &ui; });
    return found == _uiStack.end() ? -1 : static_cast<int>(found - _uiStack.begin());
}

void UIStackSystem::Push(Transform& ui, Handler<> close) {
    // Keeps one entry for each transform, and lets the new handler replace the old one.
    Remove(ui);
    _uiStack.push_back({ui, std::move(close)});
}

void UIStackSystem::Remove(const Transform& ui) {
    if (const int index = IsExistInUIStack(ui); index >= 0) _uiStack.erase(_uiStack.begin() + index);
}

bool UIStackSystem::Pop() {
    const auto isShown = [](const UICloseInfo& entry) { return entry.ui && entry.ui->Object().IsActive(); };
    while (!_uiStack.empty() && !isShown(_uiStack.back())) _uiStack.pop_back();
    if (_uiStack.empty()) return false;

    const Handler<> close = _uiStack.back().close;  // A copy: closing removes the entry.
    close();
    return true;
}

void UIStackSystem::PopAll() {
    // Counts the entries at the start, so a handler that opens another popup while closing cannot
    // keep the loop going.
    for (std::size_t left = _uiStack.size(); left > 0; --left) Pop();
}

}  // namespace saltpaw
