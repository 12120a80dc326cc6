/*
 * Waits `destroyTime` in a task, under the token of the component's own `_lifetime`, and then
 * destroys the object.
 */
#include "framework/behaviours/GODestroyer.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void GODestroyer::Describe(Fields& fields) {
    fields("destroyTime", destroyTime);
}

Task<> GODestroyer::DestroyLater(CancellationToken token) {
    co_await Delay(destroyTime, token);
    Object().Destroy();
}

}  // namespace saltpaw
