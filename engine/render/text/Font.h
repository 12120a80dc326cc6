#pragma once

#include <vector>

#include "engine/render/AtlasFormat.h"

namespace saltpaw {

/// The measures of the game's font, in ems.
class Font {
public:
    Font() = default;
    Font(const atlas::FontRecord& metrics, std::vector<atlas::GlyphRecord> glyphs,
         std::vector<atlas::KerningRecord> kerning);

    const atlas::FontRecord& Metrics() const { return _metrics; }

    /// The question mark stands in for a character that the font lacks.
    const atlas::GlyphRecord& Glyph(char32_t character) const;

    /// What to add to the first character's advance when the second follows it.
    float Kerning(char32_t first, char32_t second) const;

private:
    atlas::FontRecord _metrics{};
    std::vector<atlas::GlyphRecord> _glyphs;
    std::vector<atlas::KerningRecord> _kerning;
};

}  // namespace saltpaw
