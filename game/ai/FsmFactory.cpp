#include "game/ai/FsmFactory.h"

#include "engine/app/Log.h"
#include "engine/core/Names.h"

namespace saltpaw {

std::unique_ptr<AnyFsmState> FsmFactory::Make(FsmStateType type) {
    switch (type) {
        default: Log::Error("예외 처리 필요. type = {}", EnumName(type)); return nullptr;
    }
}

}  // namespace saltpaw
