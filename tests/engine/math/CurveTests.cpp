/*
 * Parses curves and gradients from short YAML texts and compares their values at chosen times, and
 * samples the easing functions directly. It covers the written forms, times beyond the keys, and
 * texts that must be refused.
 */
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/DataNode.h"
#include "engine/core/Names.h"
#include "engine/math/Gradient.h"

namespace saltpaw {
namespace {

template <class T>
T Parse(std::string_view yaml) {
    return T::FromData(DataNode::Parse(yaml, "curve"));
}

TEST(Curve, ReadsEveryWrittenForm) {
    struct Case {
        const char* yaml;
        float time, value;
    };
    // Listed keys are spread evenly over 0 to 1, so [0, 1, 0] peaks at 0.5. Without a shape it
    // bends: at 0.25 it gives 0.75, where straight lines would give 0.5. Smooth at 0.125 is a
    // quarter of the way to the peak: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const Case cases[] = {
        {"OutQuad", 0.5f, 0.75f},
        {"0.3", 0.9f, 0.3f},
        {"[2, 4]", 0.25f, 2.5f},
        {"[0, 1, 0]", 0.25f, 0.75f},
        {"[0, 1, 0]", 1, 0},
        {"{0.2: 5, 0.4: 7}", -1, 5},
        {"{0.2: 5, 0.4: 7}", 9, 7},
        {"{0: 0, 0.2: 1, 0.8: 1, 1: 0}", 0.4f, 1},
        {"{keys: [0, 1, 0], shape: Smooth}", 0.125f, 0.15625f},
        {"{keys: [0, 1, 0], shape: Linear}", 0.125f, 0.25f},
        {"{keys: [0, 1, 0], shape: Step}", 0.9f, 1},
    };
    for (const auto& [yaml, time, value] : cases) EXPECT_NEAR(Parse<Curve>(yaml).Evaluate(time), value, 1e-5) << yaml;
}

TEST(Curve, RejectsFaultyKeys) {
    for (const char* yaml : {"[]", "Wobbly", "{1: 0, 0: 1}", "{soon: 1}", "{keys: [0, 1], shap: Step}"}) {
        EXPECT_THROW(Parse<Curve>(yaml), ContentError) << yaml;
    }
}

TEST(Ease, EveryOneRunsFromZeroToOneWithoutAJump) {
    for (const auto& [value, name] : Enumerators<Ease>()) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float progress = Evaluate(static_cast<Ease>(value), static_cast<float>(step) / 1000);
            // Starting from last = 0, this also checks the start; later it allows a rise or fall
            // of 0.01 per thousandth.
            ASSERT_NEAR(progress, last, 0.01) << name << " at " << step;
            last = progress;
        }
        EXPECT_EQ(last, 1) << name;
    }
}

TEST(Gradient, MixesBetweenItsKeysAndHoldsItsEnds) {
    const auto gradient = Parse<Gradient>(R"({0.5: "#FF0000", 1: "#0000FF00"})");
    EXPECT_EQ(gradient.Evaluate(-3), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.5f}));
    // NaN must yield a colour too, that of the last key.
    EXPECT_EQ(gradient.Evaluate(std::numeric_limits<float>::quiet_NaN()), (Color{0, 0, 1, 0}));
}

}  // namespace
}  // namespace saltpaw
