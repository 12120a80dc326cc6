#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/AtlasFormat.h"

namespace saltpaw {

/// RGBA pixels in memory, top row first: a screenshot, or the window's icon.
class Picture {
public:
    Picture(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    atlas::Pixel* Data() { return _pixels.data(); }

    /// Counted from the lower left, like every screen position. Throws outside the picture.
    Color At(int x, int y) const;

    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    std::vector<atlas::Pixel> _pixels;
};

}  // namespace saltpaw
