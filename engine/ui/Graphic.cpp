/*
 * Loads the colour and touch blocking of a graphic, before the fields of its derived class.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("blocksTouch", _blocksTouch);
}

}  // namespace saltpaw
