#pragma once

#include "tools/packer/art/Sheet.h"

namespace saltpaw::packer {

/// Turns the font that a settings file describes into distance fields, which stay crisp at any size and can be
/// widened into an outline.
Sheet DrawFont(const Path& settings);

}  // namespace saltpaw::packer
