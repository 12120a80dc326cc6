/*
 * Looks up single pixels by position and writes them all to a PNG.
 */
#include "engine/render/Picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace saltpaw {

Color Picture::At(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) throw std::out_of_range("The point is outside the picture.");
    // Rows are stored from the top, so in a picture 10 high, y 0 reads row 9.
    const auto [red, green, blue, alpha] = _pixels[std::size_t(_height - 1 - y) * _width + x];
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // A stride of 0 means rows without gaps.
    if (!stbi_write_png(file.c_str(), _width, _height, 4, _pixels.data(), 0))
        throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace saltpaw
