#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/AtlasFormat.h"

namespace saltpaw {

class DrawList;
class Fields;
class Sprite;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where the letters go. Lengths are in pixels.
struct TextFormat {
    float fontSize = 40;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;      ///< Break lines at spaces to fit the box's width; inside a word, where it must.
    float minFontSize = 0;  ///< Above 0: shrink, down to this size, until the text fits the box.
    float lineSpacing = 1;  ///< Times the font's line height.

    void Describe(Fields& fields);
    bool operator==(const TextFormat&) const = default;
};

struct TextPaint {
    Color color;                        ///< Its alpha fades everything: tagged colours, sprites and the outline.
    bool outline = false;               ///< A stroke behind the letters, and a copy of it a little lower.
    std::optional<Color> outlineColor;  ///< The font's own, if not given.
};

/// A UTF-8 text, placed letter by letter. It understands line breaks, <color=#RRGGBB[AA]>...</color> and
/// <sprite name=Key>; any other tag is shown as it stands. It needs no drawing device, and keeps its memory.
class TextLayout {
public:
    /// Places the text in a box of this size; a side of 0 sets no limit. Does nothing if all is as it was.
    void Arrange(std::string_view text, const TextFormat& format, Vec2 box = {0, 0});

    /// The widest line by the height of all lines.
    Vec2 Size() const { return _size * _fontSize; }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

    /// Aligns the lines in a local area, which may be a point.
    void Draw(DrawList& list, const Rect& area, const TextPaint& paint) const;

private:
    /// A letter or an inline sprite. Lengths are in ems.
    struct Item {
        char32_t character = 0;
        const atlas::GlyphRecord* glyph = nullptr;
        const Sprite* sprite = nullptr;
        std::optional<Color> color;
        float advance = 0;
    };

    struct Line {
        std::size_t begin, end;
        float width;
    };

    void Parse();
    bool ParseTag(std::string_view& rest);
    void BreakLines(float width);
    void AddLine(std::size_t begin, std::size_t end);
    void ForEachItem(const Rect& area, const auto& visit) const;

    std::string _text;
    TextFormat _format;
    Vec2 _box{0, 0};
    std::vector<Item> _items;
    std::vector<Line> _lines;
    std::vector<Color> _openColors;
    Vec2 _size{0, 0};  ///< In ems.
    float _fontSize = 0;
};

}  // namespace saltpaw
