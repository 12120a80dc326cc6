/*
 * Finds glyphs and kerning pairs by binary search, so the glyphs must come sorted by code point
 * and the pairs by first, then second character.
 */
#include "engine/render/text/Font.h"

#include <algorithm>

namespace saltpaw {

Font::Font(const atlas::FontRecord& metrics, std::vector<atlas::GlyphRecord> glyphs,
           std::vector<atlas::KerningRecord> kerning)
    : _metrics(metrics), _glyphs(std::move(glyphs)), _kerning(std::move(kerning)) {}

// Calls itself at most once: a font without a question mark gives the blank glyph, which has no
// advance.
const atlas::GlyphRecord& Font::Glyph(char32_t character) const {
    static constexpr atlas::GlyphRecord kBlank{};
    const auto found = std::ranges::lower_bound(_glyphs, std::uint32_t{character}, {}, &atlas::GlyphRecord::codePoint);
    if (found != _glyphs.end() && found->codePoint == character) return *found;
    return character == U'?' ? kBlank : Glyph(U'?');
}

float Font::Kerning(char32_t first, char32_t second) const {
    using Pair = std::pair<char32_t, char32_t>;
    const auto pairOf = [](const atlas::KerningRecord& record) { return Pair(record.first, record.second); };
    const auto found = std::ranges::lower_bound(_kerning, Pair(first, second), {}, pairOf);
    // A pair that is not listed needs no adjustment.
    return found != _kerning.end() && pairOf(*found) == Pair(first, second) ? found->advance : 0;
}

}  // namespace saltpaw
