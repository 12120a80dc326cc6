#pragma once

#include "tools/packer/art/Sheet.h"

namespace saltpaw::packer {

/// Draws one SVG file below `artFolder` as a sprite whose key is the file's stem, whose label is its top folder and
/// whose pivot is the point (0, 0). The root element may carry:
/// - data-border="left top right bottom": the edges that slicing does not stretch;
/// - data-scale="0.5": texels to a pixel, for big soft shapes;
/// - data-palette="Fur": one sprite <Stem>_<Entry> for each entry of Fur.palette.yaml, whose attributes the root takes.
Sheet DrawSprites(const Path& svg, const Path& artFolder, const Path& scratch);

}  // namespace saltpaw::packer
