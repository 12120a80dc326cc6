#pragma once

#include <gtest/gtest.h>

#include "engine/ui/UiRect.h"
#include "tests/support/Finger.h"
#include "tests/support/TestApp.h"

namespace saltpaw {

/// A test app with one screen canvas and a finger.
class UiTestApp : public TestApp {
public:
    explicit UiTestApp(AppOptions options = {}) : TestApp(std::move(options)) {}

    /// Spawns on the canvas, and lets a frame pass.
    SceneObject& Show(std::string_view yaml) {
        SceneObject& shown = Spawn(yaml, &canvas.GetTransform());
        Step();
        return shown;
    }

    /// The `T` on the object at that path below the canvas; throws if there is none.
    template <class T>
    T& At(std::string_view path) const {
        const Ref<Transform> found = canvas.GetTransform().Find(path);
        return *Ref<T>(found->Object().GetComponent<T>());
    }

    /// Whether the rectangle at that path covers just that area of the screen.
    testing::AssertionResult Covers(std::string_view path, const Rect& area) const {
        UiRect& rect = At<UiRect>(path);
        const Rect local = rect.LocalRect();
        const Vec2 min = rect.GetTransform().LocalToWorld().Point(local.Min());
        const Vec2 max = rect.GetTransform().LocalToWorld().Point(local.Max());
        if (Distance(min, area.Min()) + Distance(max, area.Max()) < 0.05f) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("it covers {}, {}, {}, {}", min.x, min.y, max.x - min.x, max.y - min.y);
    }

    SceneObject& canvas = Spawn("components: {Canvas: {}}");
    Finger finger;
};

}  // namespace saltpaw
