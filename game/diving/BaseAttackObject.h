#pragma once

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

/// The base of whatever the pool of attack objects holds.
class BaseAttackObject : public RecycleObject {
protected:
    BaseAttackObject() = default;
};

}  // namespace saltpaw
