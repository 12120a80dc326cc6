/*
 * Checks how JSON rows become typed tables and how lookups behave on repeated, unknown or badly
 * typed entries. Loading fills a container for the row type, and the static lookups read from
 * whatever that container currently holds, so each test loads after creating its app. Failed
 * lookups give a default value and log an error, whereas a damaged file throws.
 */
#include <gmock/gmock.h>

#include "engine/assets/Catalogue.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/data/DataLoader.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct BaitDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override { cells("lures", lures); }
    // Runs on the raw text before rows are read, gathering the numbered columns lures0, lures1 and
    // so on into the single array that Read asks for.
    std::string ModifyJson(std::string json) const override { return FoldColumns(json, {"lures"}); }
    std::vector<int> lures;
};

using Baits = GetData<BaitDatatable>;

TEST(Tables, ARepeatedIdFilesTheWholeTableInGroups) {
    TestApp app;
    ContainerOf<BaitDatatable>::Current().LoadJson(
        R"([{"ID":1},{"ID":2,"lures0":5,"lures2":9},{"ID":2,"lures0":"7"}])");
    ASSERT_EQ(Baits::FindGroup(2).size(), 2u);
    EXPECT_THAT(Baits::FindGroup(2)[1].lures, ElementsAre(7)) << "columns count only up to the first gap";
    // This row has no lures column at all and still gets one element, zero.
    EXPECT_THAT(Baits::FindGroup(1)[0].lures, ElementsAre(0));
    EXPECT_TRUE(Baits::FindGroup(3).empty());
    // Id 1 occurs once, but the repeat of id 2 moves the whole table into groups. A single-row
    // lookup then logs and returns a default row with ID 0. The unknown group 3 above is empty
    // without an error.
    EXPECT_EQ(Baits::Find(1).ID, 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("This type has Multiple IDs. use FindGroup"));
}

TEST(Tables, LookUpsByIdKeepTheTablesOrderInTheListAndInEachGroup) {
    TestApp app;
    ContainerOf<BaitDatatable>::Current().LoadJson(
        R"([{"ID":30,"lures0":1},{"ID":10,"lures0":2},{"ID":20,"lures0":3},{"ID":10,"lures0":4}])");
    std::vector<int> ids;
    for (const BaitDatatable& row : Baits::FindAll()) ids.push_back(row.ID);
    // The ids are deliberately unsorted, so sorting the rows for faster lookup would show up here.
    // Within group 10 the row with lure 2 must also stay ahead of the one with 4.
    EXPECT_THAT(ids, ElementsAre(30, 10, 20, 10));
    ASSERT_EQ(Baits::FindGroup(10).size(), 2u);
    EXPECT_THAT(Baits::FindGroup(10)[0].lures, ElementsAre(2));
    EXPECT_THAT(Baits::FindGroup(10)[1].lures, ElementsAre(4));
    EXPECT_THAT(Baits::FindIntIDGroupAll().at(30)[0].lures, ElementsAre(1));
}

TEST(Tables, AStrangerIsSkippedAndADamagedTableIsNamed) {
    TestApp app;
    const std::string path = app.GetApp().Options().dataDir + "/Bait.bytes";
    // Writing a real compressed file and reading it back gives bytes in the format the loader
    // expects.
    Zent::BytesController::CompressFile(path, R"([{"ID":4}])");
    const std::string bytes = ReadContentFile(path);
    // Order matters: the unknown name must not stop the load, the good table is then read, and the
    // copy missing its first 16 bytes fails last.
    const TextAsset* assets[] = {&Catalogue::Add("Good", "Stranger", std::make_unique<TextAsset>(bytes)),
                                 &Catalogue::Add("Good", "Bait", std::make_unique<TextAsset>(bytes)),
                                 &Catalogue::Add("Bad", "Bait", std::make_unique<TextAsset>(bytes.substr(16)))};
    EXPECT_THAT([&] { Kestrov::DataControl::DataLoader::For<BaitDatatable>().LoadData(assets); },
                testing::ThrowsMessage<DataError>(HasSubstr("the table Bait is damaged")));
    // The table loaded before the exception stays available.
    EXPECT_EQ(Baits::Find(4).ID, 4);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("No matching datatable found for Stranger"));
}

TEST(CommonConfig, ConvertsByTypeAndLogsWhatItCannot) {
    TestApp app;
    ContainerOf<CommonConfigDatatable>::Current().LoadJson(
        R"([{"ID":"A","value":" 3 "},{"ID":"B","value":2.5},{"ID":"C","value":"-1,200.5e1"}])");
    // Surrounding spaces are ignored, and a value may be a JSON number or a string. Group commas
    // and exponents work as well: -1,200.5e1 is -1200.5 * 10 = -12005.
    EXPECT_EQ(CommonConfigContainer<int>::GetValue("A"), 3);
    EXPECT_EQ(CommonConfigContainer<float>::GetValue("B"), 2.5f);
    EXPECT_EQ(CommonConfigContainer<float>::GetValue("C"), -12005);
    // A fraction is not truncated to 2 for an int; it counts as a failed conversion and gives 0
    // with an error.
    EXPECT_EQ(CommonConfigContainer<int>::GetValue("B"), 0);
    // Keys are case-sensitive, so this is a missing entry, and it too yields 0.
    EXPECT_EQ(CommonConfigContainer<int>::GetValue("a"), 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("vale=2.5, type=int"), "CommonConfigDatatable: a not found"));
}

}  // namespace
}  // namespace saltpaw
