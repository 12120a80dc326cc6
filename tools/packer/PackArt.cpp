/*
 * Picks one of three jobs by the first argument. The sprite and font jobs each draw one source and
 * save it as a sheet; the atlas job loads the sheets named in a list, one path a line, and packs
 * them together. Sheets must therefore be saved before the atlas job runs.
 */
#include <sstream>

#include "tools/packer/art/AtlasWriter.h"
#include "tools/packer/art/FontSheet.h"
#include "tools/packer/art/SpriteSheet.h"

namespace saltpaw::packer {
namespace {

constexpr const char* kUsage =
    "usage: pack_art sprite SVG ART_FOLDER SHEET\n"
    "       pack_art font SETTINGS SHEET\n"
    "       pack_art atlas LIST_OF_SHEETS OUTPUT_FOLDER";

std::vector<Sheet> LoadSheets(const Path& list) {
    std::vector<Sheet> sheets;
    std::istringstream lines(ReadFile(list));
    for (std::string line; std::getline(lines, line);) sheets.push_back(Sheet::Load(line));
    return sheets;
}

void PackArt(const std::vector<std::string>& arguments) {
    // `count` leaves out the command itself, so "sprite" matches four arguments in all. A wrong
    // number falls through to the usage text.
    const auto is = [&](std::string_view command, std::size_t count) {
        return arguments.size() == count + 1 && arguments[0] == command;
    };
    if (is("sprite", 3)) return DrawSprites(arguments[1], arguments[2], arguments[3]).Save(arguments[3]);
    if (is("font", 2)) return DrawFont(arguments[1]).Save(arguments[2]);
    if (is("atlas", 2)) return WriteAtlas(LoadSheets(arguments[1]), arguments[2]);
    throw std::runtime_error(kUsage);
}

}  // namespace
}  // namespace saltpaw::packer

int main(int argc, char** argv) {
    return saltpaw::packer::RunTool([&] { saltpaw::packer::PackArt({argv + 1, argv + argc}); });
}
