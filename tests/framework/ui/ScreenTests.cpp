/*
 * Covers the stack of open pages, item lists that reuse their rows, touch order, layout on tall
 * screens and text formatting. Pages add their name to one string of the fixture as they close, so
 * the order of closing can be read from it.
 */
#include "engine/app/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/BaseUIManager.h"
#include "framework/ui/ItemBoxSystem.h"
#include "framework/ui/SceneObjectExtention.h"
#include "framework/ui/TallScreenGrowth.h"
#include "framework/ui/UIStackSystem.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace saltpaw {
namespace {

class Page final : public BaseUI {
public:
    // The name is taken before the base closes the page, and closed must have been set by then.
    void CloseUI() override {
        *closed += Name();
        BaseUI::CloseUI();
    }

    std::string* closed = nullptr;
};

class Screens : public FrameworkUiTest {
protected:
    Screens() { BaseUI::SetUIStack(stack); }

    Page& Open(std::string name, bool isPopup = true) {
        Page& page = SceneObject::Create(std::move(name), &canvas.GetTransform()).AddComponent<Page>();
        page.closed = &closed;
        // Set before ShowUI, as it decides whether the page goes onto the stack.
        page.SetIsPopup(isPopup);
        page.Initialize();
        page.ShowUI();
        return page;
    }

    UIStackSystem stack;
    std::string closed;
};

TEST_F(Screens, BackClosesThePopupsFromTheTopAndLeavesTheHud) {
    Page& a = Open("A");
    Open("B");
    Open("C");
    Page& hud = Open("H", false);
    a.ShowUI();
    // Showing A again moves it to the last place among the four pages and to the top of the stack,
    // which is why it closes first in ACB.
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 3);

    EXPECT_TRUE(stack.Pop());
    EXPECT_FALSE(a.IsLive());
    stack.PopAll();
    EXPECT_EQ(closed, "ACB");
    EXPECT_FALSE(stack.Pop());
    EXPECT_TRUE(hud.IsLive());
}

TEST_F(Screens, BackPassesOverPopupsThatWentSomeOtherWay) {
    Open("A");
    Open("Hidden").Object().SetActive(false);
    Open("Destroyed").Object().Destroy();
    Step();
    EXPECT_TRUE(stack.Pop());
    // Neither the hidden nor the destroyed page was closed by Pop, or its name would be here.
    EXPECT_EQ(closed, "A");

    Page& forgotten = Open("B");
    stack.ForceClear();
    EXPECT_FALSE(stack.Pop());
    EXPECT_TRUE(forgotten.IsLive());
}

TEST_F(Screens, ItemBoxesAreMadeOnceAndReused) {
    SceneObject& list = Show("{name: List, children: [{name: Row, components: {Text: {}}}]}");
    ItemBoxSystem<Text> rows;
    rows.baseItem = At<Text>("List/Row");
    int made = 0;
    rows.Initialize([&](Text& row) { made += row.IsLive(); });
    const auto shown = [&](int count) {
        std::string marks;
        rows.UpdateUIItemBox(
            count, [&](int index, Text&) { marks += std::to_string(index); }, [&](Text&) { marks += '-'; });
        return marks;
    };

    // Each box in use adds its index and each spare one a dash: going from 5 to 3 gives 012-- and
    // going on to 7 makes just two more boxes.
    EXPECT_EQ(shown(5), "01234");
    EXPECT_EQ(shown(3), "012--");
    EXPECT_EQ(shown(7), "0123456");
    rows.UpdateUIItemBox(6, {}, {});
    EXPECT_EQ(made, 7);
    EXPECT_EQ(list.GetTransform().Children().size(), 8u);
    EXPECT_FALSE(rows.baseItem->IsLive());
}

TEST_F(Screens, ARaycasterRanksItsCanvasApartFromTheDrawing) {
    // Drawn at -1, below the button shown next, but its raycaster ranks it at 1, so touches reach
    // it first.
    SceneObject& behind =
        Spawn("components: {Canvas: {sortingOrder: -1}, SortOrderRaycaster: {sortOrder: 1}, Button: {}}");
    Show("components: {Button: {}}");
    EXPECT_TRUE(Finger::CanReach(*behind.GetComponent<Button>()));
}

TEST_F(Screens, AListGrowsOnATallScreenAndItsWindowStaysInTheMiddle) {
    Show(R"(
name: Window
components:
  UiRect: {pivot: [0.5, 1], position: [0, 600], size: [800, 0]}
  VerticalLayout: {}
  SizeFitter: {height: true}
  TallScreenGrowth: {rise: 0.5}
children:
  - {name: List, components: {UiRect: {size: [800, 1000]}, TallScreenGrowth: {grow: 1}}})");
    for (const float height : {2520.0f, 1920.0f, 2160.0f}) {
        Screen::Current().SetResolution(1080, static_cast<int>(height));
        Step(2);
        const float spare = height - 1920;
        // The window's top sits 600 above the middle and rises by half of the spare height, while
        // the list grows by all of it. At 2520 the spare is 600, so the top is 2160 and the list
        // starts at 560 and is 1600 high.
        const float top = height / 2 + 600 + spare / 2;
        EXPECT_TRUE(Covers("Window/List", {140, top - 1000 - spare, 800, 1000 + spare})) << height;
    }
    // A wide screen has nothing to spare above.
    Screen::Current().SetResolution(1440, 1920);
    Step(2);
    EXPECT_TRUE(Covers("Window/List", {320, 1560 - 1000, 800, 1000}));
}

TEST_F(Screens, FormatsFollowTheirStyles) {
    // A float sum prints as 0.3, without its rounding error, and doubled braces print as one.
    EXPECT_EQ(SafeStringFormat("{1} > {0}, {{{1}}}", 2.0f, 0.1f + 0.2f), "0.3 > 2, {0.3}");
    EXPECT_EQ(SafeStringFormat("{0:F1}m {1:D2}:{2:D2} {3:N0}", 79.96f, 3, -4, -1234567), "80.0m 03:-04 -1,234,567");
    EXPECT_EQ(SafeStringFormat("[{0,4}|{1,-4}] {2}", std::string("ab"), "c", true), "[  ab|c   ] True");
}

TEST_F(Screens, AFaultyFormatIsLoggedAndEmptiesTheText) {
    const Ref<Text> text = Show("components: {Text: {}}").GetComponent<Text>();
    for (const std::string format : {"{1}", "{0", "0}", "{}", "{-1}", "{0:Q}", "{0:D2}", "{0,99999}"}) {
        // Filled first, so that the empty text below is the work of the faulty format.
        SafeTextFormat(text, "Lv.{0}", 3);
        EXPECT_EQ(text->GetText(), "Lv.3");
        SafeTextFormat(text, format, 1.5f);
        EXPECT_EQ(text->GetText(), "");
        EXPECT_EQ(TakeErrors(), std::vector{"SafeStringFormat : " + format});
    }

    text->Object().Destroy();
    Step();
    // The helpers must accept a Ref whose text is gone.
    SafeTextFormat(text, "{1}", 0);
    SafeSetActive(text, true);
    EXPECT_EQ(SafeGetParent(text), nullptr);
}

}  // namespace
}  // namespace saltpaw
