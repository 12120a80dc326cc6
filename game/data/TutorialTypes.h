/*
 * Names the tutorial groups and their progress as the save records them; `None` is -1, so real
 * groups start at 0.
 */
#pragma once

namespace saltpaw {
namespace Tutorial {

enum class TutorialGroupType {
    None = -1,
    BasicControl,
    FirstHunting,
    UnlockStructure,
    ServeAndGetCustomer,
    CleanGuestTable,
    NeedMoreFish,
};

enum class TutorialState { None, AbleToStart, UnableToStart, End };

}  // namespace Tutorial

using Tutorial::TutorialGroupType;
using Tutorial::TutorialState;

}  // namespace saltpaw
