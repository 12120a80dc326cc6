/*
 * Checks how saves and table files become game data, mostly by round trips: SaveFormat::FromJson
 * turns text into LocalData, ToJson writes it back, and the two texts are compared. Encode and
 * Decode wrap that text with a password. The PlayedSave tests spoil one place in a save from real
 * play and compare the result with the same save after the expected loss, correction or fallback.
 * One test takes a spoiled save through LocalDatabase and the data folder, and the last loads a
 * binary recipe table.
 */
#include <gmock/gmock.h>

#include "engine/assets/SettingsAsset.h"
#include "engine/storage/DataFolder.h"
#include "framework/data/Json.h"
#include "framework/data/StorageSettings.h"
#include "game/data/save/LocalDatabase.h"
#include "game/data/save/SaveFormat.h"
#include "game/data/tables/RecipeDatatable.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using Json = nlohmann::ordered_json;

std::string TestFile(const std::string& name) {
    return ReadContentFile(TestDataPath(name));
}

TEST(SaveFormat, AFileFromAnotherToolLoadsAndGivesBackTheSameJson) {
    const LocalData data = SaveFormat::FromJson(SaveFormat::Decode(AsBytes(TestFile("save/data")), "TESTPW01"));
    EXPECT_EQ(*data.itemData.items.Find(10), 12345);
    // The whole text is compared, so the order of the fields and the way numbers are written count
    // as part of the format.
    EXPECT_EQ(SaveFormat::ToJson(data), TestFile("save/data.json"));
}

TEST(SaveFormat, EachWriteDiffersAndOnlyItsPasswordOpensIt) {
    const std::string json = SaveFormat::ToJson({});
    const Bytes file = SaveFormat::Encode(json, "TESTPW01");
    // The same text and password give different bytes each time, so two files can't be compared to
    // learn whether their content is the same. Decode them first, as the next check does.
    EXPECT_NE(file, SaveFormat::Encode(json, "TESTPW01"));
    EXPECT_EQ(SaveFormat::Decode(file, "TESTPW01"), json);
    // Both calls stand inside the check, so it does not matter whether decoding or parsing is the
    // one that throws DataError.
    EXPECT_THROW(SaveFormat::FromJson(SaveFormat::Decode(file, "TESTPW02")), DataError);
}

TEST(SaveFormat, ToleratesExtraAndMissingKeysButNotWhatIsNoSave) {
    // An unknown key is ignored, and a null list is accepted like one that is absent.
    const LocalData data = SaveFormat::FromJson(R"({"pet":1,"ongoingData":{"divingCount":2,"stackedMoneys":null}})");
    EXPECT_EQ(data.ongoingData.divingCount, 2);
    // A number beyond what a float can hold does not parse.
    for (const std::string& json :
         {std::string("[]"), std::string("7"), std::string("{"), std::string("{}x"),
          std::string(R"({"ongoingData":{"divingCount":1e400}})"), std::string(100'000, '[')}) {
        // Text that is no save must throw instead of giving an empty one, or a broken file would
        // look like a new game. The 100,000 open brackets must end in the same error and not
        // exhaust the stack. The message shows only the first 40 characters because of that case.
        EXPECT_THROW(SaveFormat::FromJson(json), DataError) << json.substr(0, 40);
    }
}

TEST(SaveFormat, AnEntryWhoseKeyOrValueCannotBeReadIsLeftOut) {
    struct Case {
        const char* json;
        const char* withoutIt;
        // A name that is not known is reported once, while a null is dropped in silence. That is
        // why "Bogus" expects 1 and the null cases expect 0.
        std::size_t warnings;
    };
    const Case cases[] = {
        {R"({"tutorialData":{"tutorialStates":{"BasicControl":"Bogus","FirstHunting":"End"}}})",
         R"({"tutorialData":{"tutorialStates":{"FirstHunting":"End"}}})", 1},
        {R"({"tutorialData":{"tutorialStates":{"BasicControl":null,"FirstHunting":"End"}}})",
         R"({"tutorialData":{"tutorialStates":{"FirstHunting":"End"}}})", 0},
        {R"({"tutorialData":{"tutorialStates":{"Bogus":"End","FirstHunting":"End"}}})",
         R"({"tutorialData":{"tutorialStates":{"FirstHunting":"End"}}})", 1},
        {R"({"upgradeData":{"upgradeLevels":{"AttackPower":null,"MaxHp":3}}})",
         R"({"upgradeData":{"upgradeLevels":{"MaxHp":3}}})", 0},
        {R"({"itemData":{"items":[{"Key":10,"Value":null},{"Key":null,"Value":4},{"Key":1000,"Value":2}]}})",
         R"({"itemData":{"items":[{"Key":1000,"Value":2}]}})", 0},
        {R"({"ongoingData":{"stackedMoneys":[{"Key":300,"Value":null},{"Key":301,"Value":[5,null,7]}]}})",
         R"({"ongoingData":{"stackedMoneys":[{"Key":301,"Value":[5,7]}]}})", 0},
        {R"({"recipeData":{"unlockedRecipeIds":[null,2001]},"ongoingData":{"waitingCustomerCount":null}})",
         R"({"recipeData":{"unlockedRecipeIds":[2001]}})", 0},
    };
    for (const Case& c : cases) {
        // A new app for each case keeps the warnings of one case out of the count of the next.
        TestApp app;
        const std::string read = SaveFormat::ToJson(SaveFormat::FromJson(c.json));
        EXPECT_EQ(app.TakeWarnings().size(), c.warnings) << c.json;
        // The shorter text is read and written too, so fields that neither text mentions get the
        // same defaults on both sides.
        EXPECT_EQ(read, SaveFormat::ToJson(SaveFormat::FromJson(c.withoutIt))) << c.json;
        // Guards against a reader that passes the check above by dropping everything: the good
        // neighbour, such as MaxHp at 3, must still be there.
        EXPECT_NE(read, SaveFormat::ToJson({})) << c.json;
    }
}

/// What the game saved after a quarter of an hour of play, as a tree.
class PlayedSave : public testing::Test {
protected:
    // Marks the place where With puts its text. It begins with a control character so that it is
    // not mistaken for a value of the save.
    static constexpr const char* kBad = "\u0001bad";

    /// The save's text, with `bad` spelled as it stands in place of the value at `where`.
    std::string With(const char* where, const std::string& bad) const {
        Json changed = save;
        // The bad value is not put into the tree itself, because parsing and dumping would respell
        // it: 2E0 would no longer be 2E0. A path that does not exist throws here, so a mistyped
        // case can't pass unnoticed.
        changed.at(Json::json_pointer(where)) = kBad;
        std::string text = changed.dump();
        // The marker is dumped as well, so it carries the same quotes and escape as in the text.
        // Its quotes are replaced along with it, which is how a bad value of 3 ends up as a number
        // and not as a string.
        const std::string placeholder = Json(kBad).dump();
        return text.replace(text.find(placeholder), placeholder.size(), bad);
    }

    /// The save without the entry, element or field at `where`.
    std::string Without(const char* where) const {
        const Json::json_pointer pointer(where);
        Json changed = save;
        Json& parent = changed.at(pointer.parent_pointer());
        if (parent.is_array()) {
            // In an array the last part of the path is an index, and the elements behind it move
            // up by one.
            parent.erase(std::stoul(pointer.back()));
        } else {
            // Erasing by key returns how many members went, so a path that names nothing fails the
            // test instead of comparing against an unchanged save.
            EXPECT_EQ(parent.erase(pointer.back()), 1U) << where;
        }
        return changed.dump();
    }

    // Expected texts go through here as well as spoiled ones, so a comparison is about the data
    // that was loaded and not about how the input was spelled.
    static std::string Read(const std::string& json) { return SaveFormat::ToJson(SaveFormat::FromJson(json)); }
    static std::string Password() { return StorageSettings::Current().savePassword; }

    // Declared before the save, so the app is already up when the save's initialiser asks the
    // settings for the password.
    TestApp app;
    const Json save = Json::parse(SaveFormat::Decode(AsBytes(TestFile("save/played")), Password()));
};

TEST_F(PlayedSave, ReadsBackAsItWasWritten) {
    // The tree keeps its members in the order of the file, so its dump can be compared as text.
    // The test on repeated keys relies on this result when it compares with the dump directly.
    EXPECT_EQ(Read(save.dump()), save.dump());
    for (const char* part :
         {"/itemData/items/0", "/ongoingData/unlockStructurs/0", "/ongoingData/stackedMoneys/1/Value/0",
          "/ongoingData/dirtiedTables/0", "/ongoingData/_cookingTableCuisineIds/0/Value/0", "/upgradeData/hrUpgrades/0",
          "/upgradeData/upgradeLevels/AttackPower", "/tutorialData/tutorialStates/BasicControl"}) {
        // The tests below spoil these places, so a new save file must have something in each of
        // them.
        EXPECT_TRUE(save.contains(Json::json_pointer(part))) << part;
    }
}

TEST_F(PlayedSave, AValueThatCannotBeReadIsLeftOutAndTheRestIsKept) {
    // What is lost may be larger than what was spoiled. Under stackedMoneys, a bad element at
    // Value/0 costs that element alone, while a bad Value costs the whole entry. Strings are not
    // converted: the key "10" in quotes drops its entry although it spells a number.
    struct Case {
        const char* where;
        const char* bad;
        const char* leftOut;  ///< The field that keeps its default, or the entry or element that is skipped.
    };
    const Case cases[] = {
        // A number: a field keeps its default.
        {"/ongoingData/waitingCustomerCount", R"("3")", "/ongoingData/waitingCustomerCount"},
        {"/ongoingData/lastUnlockStructureId", "true", "/ongoingData/lastUnlockStructureId"},
        {"/ongoingData/divingCount", "[5]", "/ongoingData/divingCount"},
        {"/tutorialData/lastTutorialState", R"({"n":2})", "/tutorialData/lastTutorialState"},
        // A number in a list: the element is skipped.
        {"/recipeData/unlockedRecipeIds/1", R"("2002")", "/recipeData/unlockedRecipeIds/1"},
        {"/ongoingData/unlockStructurs/0", "false", "/ongoingData/unlockStructurs/0"},
        {"/ongoingData/stackedMoneys/1/Value/0", "[]", "/ongoingData/stackedMoneys/1/Value/0"},
        {"/ongoingData/_cookingTableCuisineIds/0/Value/0", "{}", "/ongoingData/_cookingTableCuisineIds/0/Value/0"},
        // The key or the value of an entry of a map keyed by number: the entry is skipped.
        {"/itemData/items/0/Key", R"("10")", "/itemData/items/0"},
        {"/itemData/items/1/Value", "true", "/itemData/items/1"},
        {"/ongoingData/dirtiedTables/1/Value", "[2]", "/ongoingData/dirtiedTables/1"},
        {"/upgradeData/hrUpgrades/0/Key", "{}", "/upgradeData/hrUpgrades/0"},
        {"/ongoingData/structureRemainedUnlockCost/0/Value", R"("0")", "/ongoingData/structureRemainedUnlockCost/0"},
        {"/ongoingData/dirtiedTables/0/Key", "[1]", "/ongoingData/dirtiedTables/0"},
        {"/ongoingData/stackedMoneys/1/Value", R"({"0":5})", "/ongoingData/stackedMoneys/1"},
        {"/ongoingData/stackedMoneys/1/Value", "5", "/ongoingData/stackedMoneys/1"},
        {"/itemData/items/0", "10", "/itemData/items/0"},
        {"/itemData/items/0", R"({"Key":10})", "/itemData/items/0"},
        // A name, or a number in a map keyed by name: the entry is skipped.
        {"/tutorialData/tutorialStates/BasicControl", "3", "/tutorialData/tutorialStates/BasicControl"},
        {"/tutorialData/tutorialStates/BasicControl", "true", "/tutorialData/tutorialStates/BasicControl"},
        {"/upgradeData/upgradeLevels/AttackPower", R"("2")", "/upgradeData/upgradeLevels/AttackPower"},
        // A list, a map or a record of the wrong kind: the field keeps its default.
        {"/recipeData/unlockedRecipeIds", R"({"0":2001})", "/recipeData/unlockedRecipeIds"},
        {"/ongoingData/remainedCuisineIds", "2001", "/ongoingData/remainedCuisineIds"},
        {"/itemData/items", R"({"10":5})", "/itemData/items"},
        {"/ongoingData/_cookingTableCuisineIds", R"("")", "/ongoingData/_cookingTableCuisineIds"},
        {"/tutorialData/tutorialStates", R"(["BasicControl"])", "/tutorialData/tutorialStates"},
        {"/upgradeData/upgradeLevels", "4", "/upgradeData/upgradeLevels"},
        {"/ongoingData", "[]", "/ongoingData"},
        {"/recipeData", R"("all")", "/recipeData"},
    };
    for (const Case& c : cases) {
        std::string read;
        // If reading throws, the text stays empty and the loop goes on, so one run shows every
        // case that fails.
        EXPECT_NO_THROW(read = Read(With(c.where, c.bad))) << c.where << " = " << c.bad;
        EXPECT_EQ(read, Read(Without(c.leftOut))) << c.where << " = " << c.bad;
        // Unlike a null, a value of the wrong kind must be reported. Other warnings beside it are
        // accepted.
        EXPECT_THAT(app.TakeWarnings(), testing::Contains(testing::HasSubstr("left out"))) << c.where << " = " << c.bad;
    }
}

TEST_F(PlayedSave, ANumberOutOfRangeIsBroughtIntoRange) {
    struct Case {
        const char* where;
        const char* bad;
        int read;
    };
    // Values beyond these limits stop at the nearer one, so 1e30 is read as 2147483647. This
    // differs from 1e400, which does not parse at all and makes the whole save fail.
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Floats, of which a whole number beyond 64 bits is one, lose their fraction towards zero.
    const Case cases[] = {
        {"/itemData/items/0/Value", "123456789012345678901234567890", kMost},
        {"/ongoingData/divingCount", "-123456789012345678901234567890", kLeast},
        {"/ongoingData/waitingCustomerCount", "1e30", kMost},
        {"/ongoingData/unlockStructurs/0", "2.9", 2},
        {"/ongoingData/stackedMoneys/1/Value/0", "-2.9", -2},
        {"/upgradeData/upgradeLevels/AttackPower", "3.0", 3},
        {"/tutorialData/lastTutorialState", "2E0", 2},
        {"/upgradeData/hrUpgrades/0/Key", "5e-1", 0},
    };
    for (const Case& c : cases) {
        Json expected = save;
        // The expected save holds the corrected number in place of the odd one. For example, -2.9
        // must read as -2, where rounding down would give -3, and the key 5e-1 becomes 0 with its
        // entry kept.
        expected.at(Json::json_pointer(c.where)) = c.read;
        std::string read;
        EXPECT_NO_THROW(read = Read(With(c.where, c.bad))) << c.where << " = " << c.bad;
        EXPECT_EQ(read, Read(expected.dump())) << c.where << " = " << c.bad;
    }
}

TEST_F(PlayedSave, AKeyThatComesAgainWithAValueThatCannotBeReadLeavesTheEarlierValue) {
    struct Case {
        const char* where;  ///< The member, or with "Key" and "Value", the entry that is written twice.
        const char* again;
    };
    const Case cases[] = {
        {"/ongoingData/waitingCustomerCount", R"("x")"},
        {"/recipeData/unlockedRecipeIds", R"({"a":1})"},
        {"/recipeData", "7"},
        {"/tutorialData/tutorialStates/BasicControl", "3"},
        {"/tutorialData/tutorialStates/BasicControl", R"("Bogus")"},
        {"/upgradeData/upgradeLevels/AttackPower", "null"},
        {"/itemData/items/0/Value", R"("12")"},
        {"/itemData/items/0/Key", "null"},
        {"/ongoingData/stackedMoneys/1/Value", "{}"},
    };
    for (const Case& c : cases) {
        const Json::json_pointer pointer(c.where);
        // A tree can't hold the same key twice, so the repetition is made in the text. The member
        // is spelled as dump writes it, without spaces, so that it can be found there.
        const std::string member = Json(pointer.back()).dump() + ":" + save.at(pointer).dump();
        std::string text = save.dump();
        // The member itself may be spelled elsewhere too, so it is found inside its parent.
        const std::string parent = save.at(pointer.parent_pointer()).dump();
        // The search for the member starts where its parent starts, since a name like "Value"
        // occurs in many entries. The result points just past the member, so the repeated key
        // follows it directly within the same object.
        const std::size_t at = text.find(member, text.find(parent)) + member.size();
        text.insert(at, "," + Json(pointer.back()).dump() + ":" + c.again);
        ASSERT_NE(text, save.dump());
        std::string read;
        EXPECT_NO_THROW(read = Read(text)) << text;
        // The bad repetition must leave no trace: neither a default nor a skipped entry may take
        // the place of the value read first.
        EXPECT_EQ(read, save.dump()) << c.where << " again as " << c.again;
    }
    // A later value that can be read still replaces the earlier one, whole.
    EXPECT_EQ(SaveFormat::FromJson(R"({"ongoingData":{"waitingCustomerCount":2,"waitingCustomerCount":5}})")
                  .ongoingData.waitingCustomerCount,
              5);
    // A repeated list takes the place of the first and is not added to it: [1,2] followed by [3]
    // gives [3], not [1,2,3].
    EXPECT_THAT(SaveFormat::FromJson(R"({"ongoingData":{"unlockStructurs":[1,2],"unlockStructurs":[3]}})")
                    .ongoingData.unlockStructurs,
                ElementsAre(3));
}

TEST_F(PlayedSave, OneBadValueNoLongerPutsTheSaveAside) {
    const std::string json = With("/tutorialData/tutorialStates/BasicControl", "3");
    // The spoiled save is encoded with the password from the settings and stored under the name
    // that LoadData is expected to read, so the test takes the same way as the game.
    app.GetApp().Data().Replace("data", SaveFormat::Encode(json, Password()));
    LocalDatabase database;
    database.LoadData();
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    // A save that is put aside would be found under this name. Loading must leave it absent and
    // log no error.
    EXPECT_FALSE(app.GetApp().Data().Read("data.damaged"));
    // Saving straight after loading shows what a player would keep: the file then holds everything
    // except the one tutorial entry that could not be read.
    database.SaveData();
    const LocalData kept = SaveFormat::FromJson(SaveFormat::Decode(*app.GetApp().Data().Read("data"), Password()));
    EXPECT_EQ(SaveFormat::ToJson(kept), Read(Without("/tutorialData/tutorialStates/BasicControl")));
}

TEST(TableFormat, AFileFromAnotherToolLoads) {
    const TestApp app;
    // LoadData is given bytes and no key, so the settings that hold the table key are put into the
    // catalogue first.
    Catalogue::Add(
        "", "Storage",
        std::make_unique<SettingsAsset>(DataNode::Parse("{tableKey: 0123456789abcdef, savePassword: TESTPW01}", "")));
    ContainerOf<RecipeDatatable>::Current().LoadData(AsBytes(TestFile("table/Recipe.bytes")));
    using Recipes = GetData<RecipeDatatable>;
    EXPECT_THAT(Recipes::Find(2001).ingredientsCount, ElementsAre(2, 1, 4));
    EXPECT_THAT(Recipes::Find(2002).ingredients, ElementsAre(102, 103, 0));
    // 2.25 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(Recipes::Find(2002).cookingTime, 2.25f);
    // Zeros must keep their place, because the ingredients and their counts are separate lists.
    // Recipe 2003 has 103, 0, 101 beside 5, 0, 2; dropping the zero from one list alone would pair
    // 101 with the wrong count.
    EXPECT_THAT(Recipes::Find(2003).ingredients, ElementsAre(103, 0, 101));
    EXPECT_THAT(Recipes::Find(2003).ingredientsCount, ElementsAre(5, 0, 2));
    EXPECT_EQ(Recipes::Find(2003).tipValue, 0);
}

}  // namespace
}  // namespace saltpaw
