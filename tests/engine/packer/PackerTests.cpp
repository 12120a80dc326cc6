/*
 * Checks that the packer turns CSV into JSON rows and that a faulty table, drawing or set of keys
 * throws an error naming the file, the line and the reason. The tests call the packer's functions
 * directly; tables stay in memory, while drawings and the atlas go through a temporary folder.
 */
#include <gmock/gmock.h>

#include "tests/support/TestData.h"
#include "tools/packer/art/AtlasWriter.h"
#include "tools/packer/art/SpriteSheet.h"
#include "tools/packer/table/CsvTable.h"

namespace saltpaw::packer {
namespace {

auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<SourceError>(testing::HasSubstr(text));
}

TEST(Packer, TurnsCsvIntoRowsOfStrings) {
    // The byte order mark is dropped, the line break inside the quotes stays in its cell, the
    // blank line gives no row, and the empty last cell becomes an empty string.
    EXPECT_EQ(CsvToJson("\xEF\xBB\xBFID,name,a0\r\n1,\"Fish, \"\"fresh\"\"\nor not\",\r\n\n2,Kelp,5", "t.csv"),
              R"([{"ID":"1","name":"Fish, \"fresh\"\nor not","a0":""},{"ID":"2","name":"Kelp","a0":"5"}])");
}

TEST(Packer, NamesTheLineOfAFaultyTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "t.csv:1: error: the row of field names"},
        {"a,a", "t.csv:1: error: the column a appears twice"},
        {"a,b\n\"1\n\",2\n\n3", "t.csv:5: error: the row has 1 cells for 2"},
        {"a\n\"open", "t.csv:2: error: a quote is never closed"},
        {"a\n\"x\"y", "t.csv:2: error: a comma must follow"},
        {"a\n\xFF", "t.csv:2: error: the row is not UTF-8"},
    };
    for (const auto& [csv, error] : cases) EXPECT_THAT([&] { CsvToJson(csv, "t.csv"); }, FailsWith(error));
}

TEST(Packer, NamesTheLineOfAFaultyDrawing) {
    const TempFolder folder;
    const Path art = folder.Path();
    const std::pair<const char*, const char*> cases[] = {
        {"/>", "Bad.svg:1: error: viewBox is missing"},
        {"viewBox='0 0 9'/>", "Bad.svg:2: error: viewBox must be 4 numbers"},
        {"viewBox='0 0 9000 9'/>", "Bad.svg:2: error: viewBox is too large"},
        {"viewBox='0 0 9 9'\ndata-border='5 0 5 0'/>", "Bad.svg:3: error: data-border must fit"},
        {"viewBox='0 0 9 9' data-palette='Fur'/>", "Bad.svg:2: error: data-palette needs"},
        {"viewBox='0 0 9 9'>\n<g>\n<rect x=1/>\n</g>\n</svg>", "Bad.svg:4: error: "},
    };
    for (const auto& [rest, error] : cases) {
        WriteFile(art / "Ui/Bad.svg", std::string("<svg xmlns='http://www.w3.org/2000/svg'\n") + rest);
        EXPECT_THAT([&] { DrawSprites(art / "Ui/Bad.svg", art, art / "scratch"); }, FailsWith(error));
    }
}

TEST(Packer, RefusesKeysThatDifferOnlyInCase) {
    const TempFolder folder;
    const auto sheet = [](const char* key, const char* source) {
        return Sheet{.source = source, .sprites = {{.record = {.key = ToName(key, source)}}}};
    };
    EXPECT_THAT([&] { WriteAtlas({sheet("Coin", "a.svg"), sheet("coin", "b.svg")}, folder.Path()); },
                FailsWith("b.svg:1: error: the key coin is taken by a.svg"));
}

}  // namespace
}  // namespace saltpaw::packer
