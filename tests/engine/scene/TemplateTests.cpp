/*
 * Builds objects from YAML templates and checks what ends up in their fields. Buoy and Clapper
 * list their fields in Describe, and the names given there are the keys used in the text. The
 * tests follow references through placing, overriding and copying, where a path must lead into the
 * right instance. The last one feeds in faulty text and checks that the error says where the fault
 * lies.
 */
#include <gmock/gmock.h>

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

// The values are negative, implied (Low is 0) and far apart, so a name cannot be mistaken for its
// position in the list.
enum class Tone { Mute = -1, Low, High = 200 };

struct Clapper {
    void Describe(Fields& fields) {
        fields("hinge", hinge);
        fields("tone", tone);
    }

    Ref<Transform> hinge;
    Tone tone = Tone::Low;
    // Because of this member a Clapper cannot be copied whole, and neither can a vector of them,
    // so a copied Buoy has to be filled field by field.
    CancellationSource swinging;  // Not copyable, and not a field.
};

struct Buoy final : Component {
    void Describe(Fields& fields) override {
        fields("interval", interval);
        fields("tint", tint);
        fields("twin", twin);
        fields("clappers", clappers);
        fields("spare", spare);
    }

    float interval = 2;
    Color tint;
    Ref<Buoy> twin;
    std::vector<Clapper> clappers;
    const Template* spare = nullptr;
};

struct Templates : testing::Test {
    Templates() {
        app.Register<Buoy>();
        // Arm is looked up from the object that holds the Buoy, while the leading slash in
        // /Arm/Tip starts from the root of this template, wherever an instance of it is placed.
        app.AddTemplate("Props", "Bell", R"(
            components:
              Buoy: {interval: 3, tint: "#FF000080", clappers: [{hinge: Arm, tone: High}, {hinge: /Arm/Tip, tone: Mute}]}
            children:
              - {name: Arm, children: [{name: Tip}]})");
    }

    TestApp app;
};

TEST_F(Templates, APlacedTemplateKeepsWhatIsNotOverriddenAndItsOwnPaths) {
    // The first child has no name of its own and takes Bell from its template, which is what lets
    // ../Bell find it from Far. The template may be named with or without its folder.
    const Transform& root = app.Spawn(R"(
        children:
          - {template: Props/Bell}
          - name: Far
            template: Bell
            components: {Buoy: {interval: 9, twin: ../Bell}}
            overrides: {Arm/Tip: {position: [0, 5]}})")
                                .GetTransform();
    const Buoy& far = *root.Find("Far")->Object().GetComponent<Buoy>();
    EXPECT_EQ(far.interval, 9);
    // Far overrides interval and twin alone, so the tint still comes from the template; its last
    // byte, 0x80, is 128 of 255.
    EXPECT_EQ(far.tint, Color::Rgb(0xFF0000, 128.0f / 255));
    EXPECT_EQ(far.twin->interval, 3);
    EXPECT_EQ(far.clappers.at(0).tone, Tone::High);
    EXPECT_EQ(far.clappers.at(1).tone, Tone::Mute);
    // /Arm/Tip leads to Far's own Tip, not to the outer root or the sibling Bell, and that Tip
    // carries the overridden position.
    EXPECT_EQ(far.clappers.at(1).hinge, root.Find("Far/Arm/Tip"));
    EXPECT_EQ(far.clappers.at(1).hinge->LocalPosition().y, 5);
}

TEST_F(Templates, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    Buoy& outsider = *app.Spawn("template: Bell").GetComponent<Buoy>();
    Buoy& original = *app.Spawn("template: Bell").GetComponent<Buoy>();
    original.twin = outsider;
    original.interval = 7;
    // The copy is placed under its own original. twin points outside the copied tree and is kept,
    // while the hinge pointed inside it and must move to the copy's own Arm.
    const Buoy& copy = Instantiate(original, &original.GetTransform());
    EXPECT_EQ(copy.interval, 7);
    EXPECT_EQ(copy.twin, &outsider);
    EXPECT_EQ(copy.clappers.at(0).hinge, copy.GetTransform().Find("Arm"));
    EXPECT_TRUE(copy.IsLive());
}

TEST_F(Templates, AFaultNamesFileLineAndField) {
    // Messages are matched in part, and the number in them counts lines of the text from 1. An
    // unquoted #FF0000 begins a YAML comment, so that tint has no value at all. The last two cases
    // hold an anchor that contains itself and 500 nested brackets; both must end in a ContentError
    // rather than endless recursion.
    const std::pair<std::string, std::string> cases[] = {
        {"name: a\ncolour: red", "Spawned.yaml:2: colour: unknown field"},
        {"components:\n  Bouy: {}", ":2: Bouy: unknown component"},
        {"components:\n  Buoy:\n    interval: soon", ":3: interval: expected a number"},
        {"components:\n  Buoy:\n    tint: #FF0000", ":3: tint: expected a value"},
        {"components:\n  Buoy: {twin: Nowhere}", ":2: twin: there is no object at"},
        {"components:\n  Buoy: {twin: a}\nchildren: [{name: a}]", ":2: twin: \"a\" has no Buoy"},
        {"components:\n  Buoy: {clappers: [{tone: Loud}]}", ":2: tone: expected one of Mute, Low, High"},
        {"components:\n  Buoy: {spare: Lost}", ":2: spare: there is no Template named \"Lost\""},
        {"position: [1, 2, 3, 4]", ":1: position: expected 3 numbers"},
        {"layer: Attic", ":1: layer: there is no layer"},
        {"name: a\nname: b", ":2: \"name\" is given twice"},
        {"name: a\nchildren: [", "Spawned.yaml:2"},
        {"children: &loop [*loop]", "inside its own anchor"},
        {std::string(500, '['), "Spawned.yaml:1"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { app.Spawn(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << yaml;
    }
}

}  // namespace
}  // namespace saltpaw
