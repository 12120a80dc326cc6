#pragma once

#include "game/tycoon/structures/BaseStructureController.h"

namespace saltpaw {

/// A structure that can be bought and then only stands there, such as the menu board.
class StructureMenuController final : public BaseStructureController {};

}  // namespace saltpaw
