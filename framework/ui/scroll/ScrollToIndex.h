#pragma once

namespace saltpaw {
class ScrollView;
}

namespace saltpaw::KestrovFramework::Common::ExtensionMethods {

/// Scrolls a vertical view so that this child of its content, whose pivot is its middle, is at the top. `isReverse`
/// goes as far from the other end. Content that fits the view stays where it is.
void ScrollToIndex(ScrollView& scrollView, int index, bool isReverse = false);

}  // namespace saltpaw::KestrovFramework::Common::ExtensionMethods
