/*
 * Drives a list that shows long data through a few reused cells, and a helper that scrolls a plain
 * view to a child. Make builds the view from text, SetData hands over the items, and NumberAt
 * reads what stands at a point of the screen, so the tests do not depend on the order of the
 * cells. Counts of cells, updates and scene objects show the reuse. Points are measured from the
 * lower left corner, so a depth d below the view's top edge is at y = 500 - d.
 */
#include <numeric>

#include "engine/scene/World.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/ui/scroll/KestrovLoopScroll.h"
#include "framework/ui/scroll/ScrollToIndex.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace saltpaw {
namespace {

using namespace KestrovFramework::UI;

// An item that brings its own length along the list, for lists with multiSize on.
struct SizedItem final : IScrollMultiSizeCell {
    explicit SizedItem(float size) : size(size) {}
    float CellSize() const override { return size; }
    float size;
};

class NumberCell final : public Component, public IScrollCell {
public:
    void UpdateInfo(const std::any& data) override {
        const int* item = std::any_cast<int>(&data);
        // -1 stands for an entry that holds no int, such as an empty one. The initial -2 marks a
        // cell that was never filled.
        number = item ? *item : -1;
        ++updates;
    }

    int number = -2;
    int updates = 0;
};

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// A view of 500 x 500 in the screen's lower left corner.
class LoopScroll : public FrameworkUiTest {
protected:
    LoopScroll() { Register<NumberCell>(); }

    KestrovLoopScroll& Make(std::string_view fields, bool isHorizontal = false, float cellSize = 100) {
        // Without this the old view would remain under the same name, and the path "View" could
        // find it instead of the new one.
        if (view) view->Destroy();
        view = Show(fmt::format(R"(
name: View
components:
  UiRect: {{anchor: BottomLeft, size: 500}}
  ScrollView: {{content: Content, horizontal: {}}}
  KestrovLoopScroll: {{cellTemplate: Cell, {}}}
children:
  - {{name: Content, components: {{UiRect: {{anchor: {}}}}}}}
  - {{name: Cell, active: false, components: {{UiRect: {{size: {}}}, NumberCell: {{}}}}}})",
                                isHorizontal, fields, isHorizontal ? "Left" : "Top", cellSize));
        return At<KestrovLoopScroll>("View");
    }

    UiRect& Content() const { return At<UiRect>("View/Content"); }
    std::vector<NumberCell*> Cells(Search search = Search::Active) const {
        return Content().Object().GetComponentsInChildren<NumberCell>(search);
    }

    std::optional<int> NumberAt(Vec2 point) const {
        for (const NumberCell* cell : Cells()) {
            if (cell->GetComponent<UiRect>()->Contains(point)) return cell->number;
        }
        return std::nullopt;
    }

    // Resets the counters as it reads them, so the next call counts from here on. Cells that are
    // switched off are left out.
    int TakeUpdates() {
        int updates = 0;
        for (NumberCell* cell : Cells()) updates += std::exchange(cell->updates, 0);
        return updates;
    }

    Ref<SceneObject> view;
};

TEST_F(LoopScroll, AHundredThousandItemsDraggedByTouchNeedSevenCells) {
    KestrovLoopScroll& list = Make("");
    list.SetData(Numbers(100'000));
    // Taken after the cells exist: the same count at the end shows that scrolling creates no
    // objects.
    const std::size_t objects = World::Current().ObjectCount();
    const auto expectRightItems = [&] {
        const double scrolled = Content().AnchoredPosition().y;
        for (const float depth : {5.0f, 125.0f, 250.0f, 375.0f, 495.0f}) {
            const double item = (scrolled + depth) / 100;
            // Within two units of a border between items, rounding could give either neighbour, so
            // such points are skipped. Elsewhere the whole part is the item: scrolled by 250, a
            // depth of 125 gives 3.75, so item 3.
            if (item >= 100'000 || std::abs(item - std::round(item)) < 0.02) continue;
            EXPECT_EQ(NumberAt({250, 500 - depth}), static_cast<int>(item)) << scrolled;
        }
    };

    for (const int start : {0, 50'000, 99'980}) {
        list.Move(start);
        EXPECT_EQ(NumberAt({250, 450}), start);
        // Drops the updates caused by Move, so that only those of the drag are counted.
        TakeUpdates();
        finger.Drag({250, 20}, {250, 20 + 360}, 12);
        // The list moves by somewhat less than the finger: all 360 units would bring start + 4
        // here, as (360 + 50) / 100 is 4.1. Three rows pass and three cells are refilled, not all
        // seven.
        EXPECT_EQ(NumberAt({250, 450}), start + 3);
        EXPECT_EQ(TakeUpdates(), 3);

        finger.Fling({250, 20}, {250, 480});
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            expectRightItems();
        }
        EXPECT_GT(NumberAt({250, 450}), start + 12);
    }
    // The last start is near the end, so the fling stops at the limit: the height of all items
    // less the 500 of the view.
    EXPECT_EQ(Content().AnchoredPosition().y, 10'000'000 - 500);
    EXPECT_EQ(NumberAt({250, 50}), 99'999);
    EXPECT_EQ(Cells(Search::All).size(), 7u);
    EXPECT_EQ(World::Current().ObjectCount(), objects);
}

TEST_F(LoopScroll, AGridIsCentredAndMovesByRows) {
    KestrovLoopScroll& grid = Make("gridCount: 3, spacing: [20, 10], padding: [0, 30, 0, 40]");
    grid.SetData(Numbers(100));
    EXPECT_EQ(Cells().size(), 21u);
    // 100 items in threes make 34 rows with 33 gaps, and 70 is the padding above and below, 30 and
    // 40.
    EXPECT_EQ(Content().Size().y, 34 * 100 + 33 * 10 + 70);

    // Item 31 is in the row of 30 to 32, which goes to the top. Three columns and two gaps take
    // 340 of the 500, so the grid starts at x = 80: 81 is in the first column, 419 in the third,
    // and 190 in the gap between 180 and 200.
    grid.Move(31);
    EXPECT_EQ(NumberAt({81, 499}), 30);
    EXPECT_EQ(NumberAt({419, 389}), 35);
    EXPECT_EQ(NumberAt({190, 450}), std::nullopt);
    // Positions beyond either end are held to the list. Item 99 is alone in the last row, whose
    // lower edge lies at 40, above the bottom padding.
    grid.Move(1000);
    EXPECT_EQ(NumberAt({130, 41}), 99);
    grid.Move(-3);
    EXPECT_EQ(grid.GetTopCellDataIndex(), 0);
}

TEST_F(LoopScroll, ARowGlidesToAnItemAndShowsItsEmptyEntries) {
    KestrovLoopScroll& row = Make("", true);
    row.SetData(Numbers(20), 2);
    // 20 items and 2 empty entries are 2200 long, so the row can scroll by 1700. Half of the
    // one-second glide brings it to 850, and the empty entries come into view at the end.
    row.Move(99, true, 1);
    Run(0.5);
    EXPECT_NEAR(Content().AnchoredPosition().x, -850, 1);
    Run(0.6);
    EXPECT_EQ(NumberAt({250, 250}), 19);
    EXPECT_EQ(NumberAt({450, 250}), -1);
}

TEST_F(LoopScroll, AListThatComesToFitGoesBackToItsStartAndStopsDragging) {
    KestrovLoopScroll& list = Make("cancelDragIfFits: true");
    list.SetData(Numbers(50));
    list.Move(40);
    // Three items take 300 of the 500, so the list gives up its position at item 40 and the drag
    // below must not move it.
    list.SetData(Numbers(3));
    list.UpdateAll();
    finger.Drag({250, 100}, {250, 400});
    EXPECT_FALSE(list.IsEnableDrag());
    EXPECT_EQ(Cells().size(), 3u);
    EXPECT_EQ(NumberAt({250, 499}), 0);

    list.SetData(Numbers(0));
    EXPECT_EQ(Content().Size().y, 1);
    EXPECT_TRUE(Cells().empty());
}

TEST_F(LoopScroll, ItemsMayBringTheirOwnSizes) {
    KestrovLoopScroll& list = Make("multiSize: true, spacing: 10");
    std::vector<std::shared_ptr<SizedItem>> items;
    items.reserve(20);
    for (int i = 0; i < 20; ++i) items.push_back(std::make_shared<SizedItem>(i % 2 ? 200 : 100));
    list.SetData(items);
    EXPECT_EQ(Content().Size().y, 3000 + 190);
    // Items 0 to 2 take 100, 200 and 100, with a gap of 10 after each.
    EXPECT_EQ(list.GetCellPos(3), 430);
    Content().SetAnchoredY(431);
    EXPECT_EQ(list.GetTopCellDataIndex(), 3);

    // Plain numbers bring no size, which is reported once and ends the use of own sizes for this
    // list. The sized items set afterwards are laid out evenly, so item 3 starts at 3 * (100 + 10)
    // = 330.
    list.SetData(Numbers(20));
    list.SetData(items);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(list.GetCellPos(3), 330);
}

TEST_F(LoopScroll, CellsThatTakeNoRoomAreAnErrorAndNothingMore) {
    // Two ways to a step of zero: a cell without height, and a spacing that cancels the height.
    // Either leaves the list uninitialised, so UpdateAll adds "Not Init." to the error.
    for (const auto& [fields, cellSize] : {std::pair{"", 0.0f}, {"spacing: -100", 100.0f}}) {
        KestrovLoopScroll& list = Make(fields, false, cellSize);
        list.SetData(Numbers(10));
        list.UpdateAll();
        EXPECT_EQ(list.GetTopCellDataIndex(), 0);
        EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"View: a cell takes no room along the list.", "Not Init."}));
    }
    // The dot makes the list's own object the template, and that has no IScrollCell.
    Show("{name: Bad, components: {UiRect: {}, KestrovLoopScroll: {cellTemplate: .}}}");
    At<KestrovLoopScroll>("Bad").Init();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bad is not IScrollCell."});
}

TEST_F(LoopScroll, ScrollToIndexBringsAChildToTheTopUnlessAllFits) {
    using KestrovFramework::Common::ExtensionMethods::ScrollToIndex;
    Show(R"(
name: View
components: {UiRect: {size: 300}, ScrollView: {content: Content}}
children: [{name: Content, components: {UiRect: {anchor: StretchTop}, VerticalLayout: {}, SizeFitter: {height: true}}}])");
    ScrollView& scroll = At<ScrollView>("View");
    const auto addRows = [&](int count) {
        while (count-- > 0) Spawn("components: {UiRect: {size: 100}}", &Content().GetTransform());
    };
    // Three rows of 100 fill the view of 300 exactly, so there is nothing to scroll.
    addRows(3);
    ScrollToIndex(scroll, 0);
    EXPECT_EQ(Content().AnchoredPosition().y, 0);

    addRows(7);
    ScrollToIndex(scroll, 2);
    EXPECT_NEAR(Content().AnchoredPosition().y, 200, 0.01f);
    // With true the offset counts from the far end: ten rows leave 1000 - 300 = 700 to scroll, and
    // 700 - 200 is 500. Index 10 is one past the last row, so it is reported and the position
    // stays.
    ScrollToIndex(scroll, 2, true);
    ScrollToIndex(scroll, 10);
    EXPECT_NEAR(Content().AnchoredPosition().y, 500, 0.01f);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Invalid index"});
}

}  // namespace
}  // namespace saltpaw
