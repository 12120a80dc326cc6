/*
 * Turns marked-up text into positioned glyphs and inline sprites. Arrange parses the text into
 * items, breaks these into lines and shrinks the font until they fit; Draw then walks the lines
 * and fills a draw list. Items and lines are measured in ems, so a new font size needs new line
 * breaks but no new parsing. Items point to glyphs and sprites of the current atlas, which must
 * outlive them.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace saltpaw {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
/// Lets a text fit a box that was sized from its own measure, whatever rounding did to that.
constexpr float kSlack = 0.01f;

/// An inline sprite's height, and the air on either side of it, in ems.
constexpr float kSpriteHeight = 1.1f;
constexpr float kSpriteMargin = 0.08f;

// Decodes one UTF-8 character from a text that must not be empty. It takes at least one byte even
// from broken input, so Parse always moves on. For E2 82 AC, three leading ones give the length,
// the mask 0x0F leaves 2, and two steps of six bits make 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kInvalid = U'\uFFFD';
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without a lead, and no character is longer
    // than four bytes.
    if (length == 1 || length > 4) return kInvalid;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is left in place to start the next character: E2 41 gives the
        // replacement character, then an A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kInvalid;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// What follows `prefix` in a tag, without quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

}  // namespace

void TextFormat::Describe(Fields& fields) {
    fields("fontSize", fontSize);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("wrap", wrap);
    fields("minFontSize", minFontSize);
    fields("lineSpacing", lineSpacing);
    // Arrange divides by the font size.
    fields.Check(fontSize > 0, "fontSize", "must be above 0");
}

void TextLayout::Arrange(std::string_view text, const TextFormat& format, Vec2 box) {
    if (text == _text && format == _format && box == _box) return;
    if (text != _text) {
        _text = text;
        Parse();
    }
    _format = format;
    _box = box;

    // A side of 0 or less sets no limit.
    const Vec2 limit(box.x > 0 ? box.x + kSlack : kUnlimited, box.y > 0 ? box.y + kSlack : kUnlimited);
    _fontSize = format.fontSize;
    // Ends because the size falls each round and stops exactly at the minimum: from 20 with a
    // minimum of 19 it goes to 19.2, then 19. A minimum of 0 turns shrinking off.
    while (true) {
        BreakLines(format.wrap ? limit.x / _fontSize : kUnlimited);
        const bool mayShrink = format.minFontSize > 0 && _fontSize > format.minFontSize;
        if (!mayShrink || (Size().x <= limit.x && Size().y <= limit.y)) return;
        _fontSize = std::max(_fontSize * kShrinkStep, format.minFontSize);
    }
}

void TextLayout::Parse() {
    const Font& font = Atlas::Current().GetFont();
    _items.clear();
    _openColors.clear();
    for (std::string_view rest = _text; !rest.empty();) {
        // A tag that is not understood leaves `rest` untouched, so its `<` is taken below as an
        // ordinary character.
        if (ParseTag(rest)) continue;
        Item item{.character = TakeCharacter(rest)};
        // Windows line ends thus count as one break.
        if (item.character == U'\r') continue;
        if (item.character != U'\n') {
            item.glyph = &font.Glyph(item.character);
            item.advance = item.glyph->advance;
        }
        if (!_openColors.empty()) item.color = _openColors.back();
        // Kerning goes into the previous item's advance, so that summing advances is enough to
        // measure and place a line.
        if (!_items.empty()) _items.back().advance += font.Kerning(_items.back().character, item.character);
        _items.push_back(item);
    }
}

// Takes a tag off the front of a text that must not be empty. Unknown tags, colours and sprites
// return false before anything is removed, and so appear as written.
bool TextLayout::ParseTag(std::string_view& rest) {
    if (rest.front() != '<') return false;
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return false;
    const std::string_view tag = rest.substr(1, close - 1);

    if (tag == "/color") {
        // A closing tag too many is swallowed without effect.
        if (!_openColors.empty()) _openColors.pop_back();
    } else if (const auto value = ValueOf(tag, "color=")) {
        const std::optional<Color> color = Color::Parse(*value);
        if (!color) return false;
        _openColors.push_back(*color);
    } else if (const auto name = ValueOf(tag, "sprite name=")) {
        const Sprite* sprite = Atlas::Current().FindInline(*name);
        if (!sprite) return false;
        const Vec2 size = sprite->PixelSize();
        // A sprite of 64 by 32 pixels takes 1.1 * 2 + 0.16 = 2.36 ems.
        _items.push_back({.sprite = sprite, .advance = kSpriteHeight * size.x / size.y + 2 * kSpriteMargin});
    } else {
        return false;
    }
    rest.remove_prefix(close + 1);
    return true;
}

// Fills each line with as many words as fit `width`, in ems. `begin` is the line's first item, and
// `wordBegin` the one after its last space.
void TextLayout::BreakLines(float width) {
    _lines.clear();
    _size = {0, 0};
    if (_items.empty()) return;

    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    float used = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        used += item.advance;
        // A space never causes a break, even past the edge, since AddLine trims it from the end.
        if (item.character == U' ') {
            wordBegin = i + 1;
        } else if (item.character == U'\n') {
            AddLine(begin, i);
            begin = wordBegin = i + 1;
            used = 0;
        } else if (used > width && i > begin) {
            // Breaks before the current word, or inside it if it started the line. As `i` is past
            // `begin`, each line keeps at least one item, however narrow the box.
            const std::size_t end = wordBegin > begin ? wordBegin : i;
            AddLine(begin, end);
            begin = wordBegin = end;
            used = 0;
            // Goes back to measure the carried word again on its new line. With a width of 5 and
            // items of 1 em, "aa bbb" overflows at item 5, and measuring resumes at item 3.
            i = end - 1;
        }
    }
    // Text that ends in a line break gets an empty last line.
    AddLine(begin, _items.size());
    // Line spacing counts only between lines: three lines at a spacing of 1.5 are 1 + 2 * 1.5 = 4
    // line heights tall.
    _size.y = Atlas::Current().GetFont().Metrics().lineHeight * (1 + float(LineCount() - 1) * _format.lineSpacing);
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && _items[end - 1].character == U' ') --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += _items[i].advance;
    _lines.push_back({begin, end, width});
    _size.x = std::max(_size.x, width);
}

void TextLayout::ForEachItem(const Rect& area, const auto& visit) const {
    // Capitals and digits sit in the middle of their line, so that a label looks centred on its button.
    const atlas::FontRecord& metrics = Atlas::Current().GetFont().Metrics();
    // The alignments count as numbers: 0 puts the text at the top, 1 in the middle, 2 at the
    // bottom. Text 40 high in an area of 100 moves down by 0, 30 or 60.
    const float top = area.Max().y - (area.height - Size().y) * float(_format.verticalAlign) / 2;
    // The pen runs on the baseline. With a line height of 1.2 and capitals of 0.7, it lies 0.95
    // below the top, which leaves 0.25 above and below the capitals.
    Vec2 pen(0, top - (metrics.lineHeight + metrics.capHeight) / 2 * _fontSize);
    for (const Line& line : _lines) {
        pen.x = area.x + (area.width - line.width * _fontSize) * float(_format.align) / 2;
        for (const Item& item : std::span(_items).subspan(line.begin, line.end - line.begin)) {
            visit(item, pen);
            pen.x += item.advance * _fontSize;
        }
        pen.y -= metrics.lineHeight * _format.lineSpacing * _fontSize;
    }
}

void TextLayout::Draw(DrawList& list, const Rect& area, const TextPaint& paint) const {
    const atlas::FontRecord& metrics = Atlas::Current().GetFont().Metrics();
    const float alpha = paint.color.a;
    if (paint.outline) {
        const auto [red, green, blue, opacity] = metrics.outlineColor;
        const Color ink = paint.outlineColor.value_or(Color{red / 255.0f, green / 255.0f, blue / 255.0f, 1});
        // Layers of one colour add up, so the outline fades faster to stay level with the letters.
        const Color color = Faded(ink, alpha * alpha);
        // All outlines go in before any letter, so none covers its neighbour. Each glyph is added
        // twice, first lowered by the drop, then in place.
        ForEachItem(area, [&](const Item& item, Vec2 pen) {
            if (!item.glyph) return;
            for (const float drop : {metrics.dropOffset * _fontSize, 0.0f})
                list.AddGlyph(*item.glyph, {pen.x, pen.y - drop}, _fontSize, color, metrics.outlineWidth);
        });
    }
    ForEachItem(area, [&](const Item& item, Vec2 pen) {
        if (item.glyph)
            list.AddGlyph(*item.glyph, pen, _fontSize, item.color ? Faded(*item.color, alpha) : paint.color);
        if (!item.sprite) return;
        // Centres the sprite on the capitals: if these are 0.7 high, it reaches from 0.2 below the
        // baseline to 0.9 above.
        const Vec2 corner = pen + Vec2(kSpriteMargin, (metrics.capHeight - kSpriteHeight) / 2) * _fontSize;
        const Vec2 size = Vec2(item.advance - 2 * kSpriteMargin, kSpriteHeight) * _fontSize;
        list.AddSprite(item.sprite, Rect::FromCorners(corner, corner + size),
                       {.color = Color::White().WithAlpha(alpha)});
    });
}

}  // namespace saltpaw
