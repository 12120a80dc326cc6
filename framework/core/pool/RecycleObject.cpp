/*
 * Registers the two pool settings as fields, and sends an object back through the handler that its
 * pool gave it.
 */
#include "framework/core/pool/RecycleObject.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"

namespace saltpaw {

void RecycleObject::Describe(Fields& fields) {
    fields("useDynamicPool", useDynamicPool);
    fields("poolSize", poolSize);
}

void RecycleObject::Restore() {
    if (!_restore) Log::Error("_restore is null");
    // Cancelled before the pool can hand the object to its next user.
    cancellationTokenSource.Cancel();
    _restore(*this);
}

}  // namespace saltpaw
