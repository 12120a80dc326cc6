/*
 * Loads the two values with which a group fades and shields its objects.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("touchable", _isTouchable);
}

}  // namespace saltpaw
