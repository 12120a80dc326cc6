/*
 * Ties a seat's three scene references to the field names that describe them.
 */
#include "game/tycoon/structures/guest/PointData.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void PointData::Describe(Fields& fields) {
    fields("cuisinePoint", cuisinePoint);
    fields("dirtyObject", dirtyObject);
    fields("chairPoint", chairPoint);
}

}  // namespace saltpaw
