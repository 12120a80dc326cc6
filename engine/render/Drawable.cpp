/*
 * Ties the two sorting settings to their names in the data.
 */
#include "engine/render/Drawable.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void Drawable::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
}

}  // namespace saltpaw
