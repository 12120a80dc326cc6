/*
 * Turns a child's place in the content into the scroll view's normalized position, where 1 is the
 * top and 0 the bottom.
 */
#include "framework/ui/scroll/ScrollToIndex.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/services/debug/KestrovDebug.h"

namespace saltpaw::KestrovFramework::Common::ExtensionMethods {

void ScrollToIndex(ScrollView& scrollView, int index, bool isReverse) {
    // Sizes and positions are read below, so pending layout has to be applied first.
    UiSystem::Current().UpdateLayout();
    UiRect& content = *scrollView.Content();
    const std::vector<Transform*>& children = content.GetTransform().Children();
    if (index < 0 || index >= std::ssize(children)) return KestrovDebug::LogError("Invalid index");

    const float travel = content.Size().y - scrollView.GetRect().Size().y;
    if (travel <= 0) return;
    const Transform& child = *children[static_cast<std::size_t>(index)];
    const float height = UiRect::Of(child.Object()).Size().y;
    // With a travel of 800, a child 100 high at y = -250 has its top edge 200 down, which gives 1
    // - 200 / 800 = 0.75.
    const float position = Clamp01(1 - (-child.LocalPosition().y - height / 2) / travel);
    scrollView.SetNormalizedPosition(isReverse ? 1 - position : position);
}

}  // namespace saltpaw::KestrovFramework::Common::ExtensionMethods
