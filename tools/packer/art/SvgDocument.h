#pragma once

#include <map>
#include <vector>

#include "tools/packer/art/Sheet.h"

namespace saltpaw::packer {

/// An SVG file, understood as far as the attributes of its root. The rest is the rasteriser's business.
class SvgDocument {
public:
    using Attributes = std::map<std::string, std::string>;

    explicit SvgDocument(Path file);

    const Attributes& Root() const { return _root; }

    /// An attribute of the root as a list of numbers: empty if it is absent, an error unless there are `count`.
    std::vector<float> Numbers(const std::string& attribute, std::size_t count) const;

    /// Draws the view box stretched over the given size, with some attributes of the root replaced.
    /// Files whose names begin with `scratch` come and go meanwhile.
    Bitmap Rasterise(int width, int height, Attributes overrides, const Path& scratch) const;

    [[noreturn]] void Fail(const std::string& attribute, std::string_view message) const;

private:
    int LineAt(std::size_t offset) const;

    Path _file;
    std::string _text;
    Attributes _root;
    std::size_t _rootBegin = 0;  ///< The attributes lie between these two offsets.
    std::size_t _rootEnd = 0;
};

}  // namespace saltpaw::packer
