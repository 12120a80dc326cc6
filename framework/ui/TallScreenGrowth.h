#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class UiRect;

/// Gives a rectangle on a screen canvas part of the height that a screen taller than the reference has to spare: its
/// height grows by `grow` of it and its place rises by `rise` of it, so that a list can show more rows and its window
/// stay in the middle.
///
///     TallScreenGrowth: {grow: 0.75}   # on the list
///     TallScreenGrowth: {rise: 0.375}  # on the window that hangs from its top and hugs the list
class TallScreenGrowth final : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the screen canvas has above the reference height, in its own pixels.
    static float SpareHeight();

private:
    void OnLateUpdate() override;

    float grow = 0;
    float rise = 0;
    float _applied = 0;  ///< The spare height that the rectangle has been given.
};

}  // namespace saltpaw
