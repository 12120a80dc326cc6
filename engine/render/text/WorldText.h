#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/text/TextLayout.h"

namespace saltpaw {

/// A text that stands in the world and sorts like a sprite. It is white with the ink outline unless told otherwise.
class WorldText final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText) { text = newText; }

    std::string text;   ///< See `TextLayout` for its tags.
    TextFormat format;  ///< Its sizes are in pixels, as a sprite's are.
    Color color;
    bool outline = true;
    std::optional<Color> outlineColor;
    Vec2 size;  ///< A box in units, centred on the object. Without one, the text is aligned to the object's point.

private:
    TextLayout _layout;
};

}  // namespace saltpaw
