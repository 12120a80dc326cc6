/*
 * Exposes the one setting that makes the trigger system sweep a body's colliders.
 */
#include "engine/physics/Body2D.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void Body2D::Describe(Fields& fields) {
    fields("continuous", continuous);
}

}  // namespace saltpaw
