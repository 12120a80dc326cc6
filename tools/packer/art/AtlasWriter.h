#pragma once

#include "tools/packer/art/Sheet.h"

namespace saltpaw::packer {

/// Packs the sheets onto as few pages as will hold them, and writes the atlas's two files into `folder`.
/// Two sprites whose keys differ in case only, or not at all, are an error.
void WriteAtlas(std::vector<Sheet> sheets, const Path& folder);

}  // namespace saltpaw::packer
