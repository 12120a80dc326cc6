/*
 * Stores sheets as raw bytes and reads them back. Save and Load share Walk, so both follow the
 * same order of values, and a change to the order or to a record's layout makes sheets saved
 * earlier unreadable or wrong.
 */
#include "tools/packer/art/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace saltpaw::packer {
namespace {

/// Walks a sheet's values in file order, for saving and for loading. `copy` gets each plain one.
template <class T, class Copy>
void Walk(T& value, Copy& copy) {
    // The order of the cases matters: plain values go as raw bytes, then strings and vectors as a
    // size and their items, then records with a bitmap, and last the sheet itself.
    if constexpr (std::is_trivially_copyable_v<T>) {
        copy(value);
    } else if constexpr (requires { value.size(); }) {
        std::size_t size = value.size();
        copy(size);
        // Saving walks a const sheet and skips this. Loading has just overwritten `size` with the
        // stored count and makes room for that many items.
        if constexpr (!std::is_const_v<T>) value.resize(size);
        for (auto& item : value) Walk(item, copy);
    } else if constexpr (requires { value.bitmap; }) {
        copy(value.record);
        copy(value.bitmap.width);
        copy(value.bitmap.height);
        Walk(value.bitmap.pixels, copy);
    } else {
        Walk(value.source, copy);
        Walk(value.sprites, copy);
        Walk(value.glyphs, copy);
        Walk(value.kerning, copy);
        Walk(value.aliases, copy);
        copy(value.font);
    }
}

}  // namespace

void Sheet::Save(const Path& file) const {
    std::string bytes;
    auto write = [&](const auto& value) { bytes += BytesOf(&value); };
    Walk(*this, write);
    WriteFile(file, bytes);
}

Sheet Sheet::Load(const Path& file) {
    const std::string bytes = ReadFile(file);
    std::span<const char> rest = bytes;
    auto read = [&](auto& value) {
        if (rest.size() < sizeof value) throw SourceError(file, 1, "is cut short; delete it and build again");
        std::memcpy(&value, rest.data(), sizeof value);
        rest = rest.subspan(sizeof value);
    };
    Sheet sheet;
    Walk(sheet, read);
    return sheet;
}

atlas::Name ToName(std::string_view text, const Path& source) {
    atlas::Name name{};
    // At least one zero must remain after the text, because readers such as CheckKeys take the
    // name as a C string.
    if (text.size() >= name.size()) throw SourceError(source, 1, fmt::format("the name {} is too long", text));
    std::ranges::copy(text, name.begin());
    return name;
}

}  // namespace saltpaw::packer
