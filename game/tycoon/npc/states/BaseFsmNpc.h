#pragma once

#include "framework/services/KesDebug.h"
#include "game/tycoon/npc/NpcCat.h"

namespace saltpaw {

/// A state that only makes sense for the cats of one role.
template <class T>
class BaseFsmNpc : public BaseFsm<NpcCat> {
protected:
    virtual void _OnEnter(OnComplete /*onComplete*/) {}
    virtual Task<> _OnExecute(CancellationToken token) = 0;

    T* ownerNpc = nullptr;  ///< Null for a cat of another role, which then gets neither of the calls above.

private:
    void OnEnter(OnComplete onComplete) final {
        ownerNpc = dynamic_cast<T*>(owner);
        if (ownerNpc) _OnEnter(std::move(onComplete));
    }

    Task<> OnExecute(CancellationToken token) final {
        if (!ownerNpc) co_return KesDebug::LogError("ownerNpc is null");
        co_await _OnExecute(token);
    }
};

}  // namespace saltpaw
