/*
 * Checks the layout of text by its measures and its drawing by the pixels of the screen. The
 * layout tests arrange text without an object, but still need a Studio alive, whose packed art
 * holds the font. The drawing tests spawn a WorldText and compare the boxes around its colours.
 */
#include "engine/render/text/WorldText.h"
#include "tests/engine/render/Studio.h"

namespace saltpaw {
namespace {

TextLayout Arranged(std::string_view text, const TextFormat& format = {}, Vec2 box = {}) {
    TextLayout layout;
    layout.Arrange(text, format, box);
    return layout;
}

float WidthOf(std::string_view text) {
    return Arranged(text).Size().x;
}

TEST(Text, MeasuresLettersAndNotTags) {
    Studio app;
    EXPECT_EQ(Arranged("").Size(), Vec2(0));
    EXPECT_EQ(WidthOf("<color=#FF0000>Kelp</color>"), WidthOf("Kelp"));
    EXPECT_EQ(WidthOf("100"), WidthOf("1OO"));
    // The pair is set closer together than its two letters apart.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.1f);
    EXPECT_EQ(WidthOf("\xC3\xA9"), WidthOf("e"));
    // A letter that the font lacks, a sequence cut short and a stray byte each take the place of
    // one question mark.
    for (const char* unknown : {"\xEA\xB0\x80", "\xC3", "\x80"}) EXPECT_EQ(WidthOf(unknown), WidthOf("?"));
    // Tags that are unknown, malformed or never closed are kept as plain text and so take up
    // width.
    for (const char* literal : {"<sprite name=nothing>", "<color=#XYZ>", "<color=#FF0000"})
        EXPECT_GT(WidthOf(literal), 150);
}

TEST(Text, WrapsAtSpacesAndShrinksToFit) {
    Studio app;
    const TextFormat wrapped{.wrap = true};
    const float width = WidthOf("fresh fish");
    // A line that fills the box exactly must not wrap.
    EXPECT_EQ(Arranged("fresh fish", wrapped, {width, 0}).LineCount(), 1);
    // The space at the break adds no width, so wrapping measures the same as a written line break.
    EXPECT_EQ(Arranged("fresh fish today", wrapped, {width + 1, 0}).Size(), Arranged("fresh fish\ntoday").Size());
    EXPECT_EQ(Arranged("fresh fish today", {}, {width, 0}).LineCount(), 1);
    // The box is narrower than any letter, yet each line still takes one, which gives four lines.
    EXPECT_EQ(Arranged("fish", wrapped, {1, 0}).LineCount(), 4);

    const TextLayout shrunk = Arranged("fresh fish", {.minFontSize = 10}, {width / 2, 0});
    EXPECT_LE(shrunk.Size().x, width / 2 + 0.1f);
    // Being above 18 shows that shrinking ends once the text fits and does not go down to the
    // minimum of 10.
    EXPECT_GT(shrunk.FontSize(), 18);
    // The minimum wins over the box: the text stays at 30 although that is too wide.
    EXPECT_EQ(Arranged("fresh fish", {.minFontSize = 30}, {width / 2, 0}).FontSize(), 30);
}

TEST(Text, IsCentredOutlinedAndCrispAtAnySize) {
    Studio app;
    auto& label = app.Spawn("{}").AddComponent<WorldText>();
    label.SetText("H");
    for (const float size : {30.0f, 80.0f, 300.0f}) {
        label.format.fontSize = size;
        const Rect letter = app.BoxOf(kWhite);
        const Rect outline = app.BoxOf(kBlue);
        EXPECT_LT(Length(letter.Center()), 1 + size * 0.02f);
        // The outline grows with the letter: 3 pixels at size 30, 30 pixels at size 300.
        EXPECT_NEAR(letter.x - outline.x, size * 0.1f, 1.1f);
        EXPECT_NEAR(letter.y - outline.y, size * 0.17f, 1.1f);
        const int stem = static_cast<int>(letter.x);
        // From blue to white takes at most 3 pixels at every size, so enlarging must not blur the
        // edge.
        EXPECT_TRUE(app.Shows({{stem + 1, 0, kWhite}, {stem - 2, 0, kBlue}})) << size;
    }
}

TEST(Text, AlignsInItsBoxAndDrawsColoursAndSprites) {
    Studio app;
    app.Spawn(R"(components: {WorldText: {text: "H<sprite name=money><color=#FF0000>H</color>", outline: false,
                                          size: [3, 2], align: Right, verticalAlign: Top}})");
    const Rect plain = app.BoxOf(kWhite), coin = app.BoxOf(kGreen), red = app.BoxOf(kRed);
    EXPECT_LT(plain.Max().x, coin.x);
    EXPECT_LT(coin.Max().x, red.x);
    EXPECT_NEAR(coin.Center().y, red.Center().y, 1.5f);
    // The box is 288 by 192 pixels around the middle, so its right edge is at 144 and its top at
    // 96, with the line's centre 24 below.
    EXPECT_NEAR(red.Max().x, 144, 6);
    EXPECT_NEAR(red.Center().y, 96 - 24, 1.5f);
    EXPECT_EQ(app.BoxOf(kBlue), Rect{});
}

}  // namespace
}  // namespace saltpaw
