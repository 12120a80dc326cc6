#include <gmock/gmock.h>

#include "engine/assets/SettingsAsset.h"
#include "engine/storage/DataFolder.h"
#include "game/data/save/SaveFormat.h"
#include "game/data/tables/RecipeDatatable.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;

std::string TestFile(const std::string& name) {
    return ReadContentFile(TestDataPath(name));
}

TEST(SaveFormat, AFileFromAnotherToolLoadsAndGivesBackTheSameJson) {
    const LocalData data = SaveFormat::FromJson(SaveFormat::Decode(AsBytes(TestFile("save/data")), "TESTPW01"));
    EXPECT_EQ(*data.itemData.items.Find(10), 12345);
    EXPECT_EQ(SaveFormat::ToJson(data), TestFile("save/data.json"));
}

TEST(SaveFormat, EachWriteDiffersAndOnlyItsPasswordOpensIt) {
    const std::string json = SaveFormat::ToJson({});
    const Bytes file = SaveFormat::Encode(json, "TESTPW01");
    EXPECT_NE(file, SaveFormat::Encode(json, "TESTPW01"));
    EXPECT_EQ(SaveFormat::Decode(file, "TESTPW01"), json);
    EXPECT_THROW(SaveFormat::FromJson(SaveFormat::Decode(file, "TESTPW02")), DataError);
}

TEST(SaveFormat, ToleratesExtraAndMissingKeysButNoWrongShape) {
    const LocalData data = SaveFormat::FromJson(R"({"pet":1,"ongoingData":{"divingCount":2,"stackedMoneys":null}})");
    EXPECT_EQ(data.ongoingData.divingCount, 2);
    for (const std::string& json : {std::string("[]"), std::string("{"), std::string(R"({"itemData":{"items":[1]}})"),
                                    std::string(R"({"ongoingData":{"divingCount":"2"}})"), std::string(100'000, '[')}) {
        EXPECT_THROW(SaveFormat::FromJson(json), DataError) << json.substr(0, 40);
    }
}

TEST(SaveFormat, AnEntryWhoseKeyOrValueCannotBeReadIsLeftOut) {
    struct Case {
        const char* json;
        const char* withoutIt;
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
        TestApp app;
        const std::string read = SaveFormat::ToJson(SaveFormat::FromJson(c.json));
        EXPECT_EQ(app.TakeWarnings().size(), c.warnings) << c.json;
        EXPECT_EQ(read, SaveFormat::ToJson(SaveFormat::FromJson(c.withoutIt))) << c.json;
        EXPECT_NE(read, SaveFormat::ToJson({})) << c.json;
    }
}

TEST(TableFormat, AFileFromAnotherToolLoads) {
    const TestApp app;
    Catalogue::Add(
        "", "Storage",
        std::make_unique<SettingsAsset>(DataNode::Parse("{tableKey: 0123456789abcdef, savePassword: TESTPW01}", "")));
    ContainerOf<RecipeDatatable>::Current().LoadData(AsBytes(TestFile("table/Recipe.bytes")));
    using Recipes = GetData<RecipeDatatable>;
    EXPECT_THAT(Recipes::Find(2001).ingredientsCount, ElementsAre(2, 1, 4));
    EXPECT_THAT(Recipes::Find(2002).ingredients, ElementsAre(102, 103, 0));
    EXPECT_EQ(Recipes::Find(2002).cookingTime, 2.25f);
    EXPECT_THAT(Recipes::Find(2003).ingredients, ElementsAre(103, 0, 101));
    EXPECT_THAT(Recipes::Find(2003).ingredientsCount, ElementsAre(5, 0, 2));
    EXPECT_EQ(Recipes::Find(2003).tipValue, 0);
}

}  // namespace
}  // namespace saltpaw
