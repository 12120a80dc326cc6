#pragma once

#include <string>
#include <string_view>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace saltpaw {

/// A text aligned in its rectangle, or around the pivot of a sizeless one. See `TextLayout` for its tags.
///
///     Text: {text: Staff, fontSize: 76, outline: true}
///     Text: {fontSize: 32, color: "#96695C", align: Left, verticalAlign: Top, wrap: true, minFontSize: 30}
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// The size that it takes when its lines wrap at `width`, if they wrap; 0 sets no limit.
    Vec2 Measure(float width);

    void Draw(DrawList& list, Color tint) override;

private:
    std::string _text;
    TextFormat _format;
    bool _outline = false;
    std::optional<Color> _outlineColor;
    TextLayout _layout;
};

}  // namespace saltpaw
