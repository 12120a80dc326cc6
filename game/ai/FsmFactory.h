#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/ai/BaseFsm.h"

namespace saltpaw {

class FsmFactory {
public:
    /// A new state. Null for one of another kind of character, and, with an error, for a type that has no state.
    template <class TOwner>
    static std::unique_ptr<IFsmState<TOwner>> GetFsmState(FsmStateType type) {
        std::unique_ptr<AnyFsmState> state = Make(type);
        if (!dynamic_cast<IFsmState<TOwner>*>(state.get())) return nullptr;
        return std::unique_ptr<IFsmState<TOwner>>(static_cast<IFsmState<TOwner>*>(state.release()));
    }

    template <class TOwner>
    static std::vector<std::unique_ptr<IFsmState<TOwner>>> GetFsmStates(std::initializer_list<FsmStateType> types) {
        std::vector<std::unique_ptr<IFsmState<TOwner>>> states;
        for (const FsmStateType type : types) states.push_back(GetFsmState<TOwner>(type));
        return states;
    }

private:
    static std::unique_ptr<AnyFsmState> Make(FsmStateType type);
};

}  // namespace saltpaw
