#pragma once

#include "game/tycoon/structures/BaseStructureController.h"

namespace saltpaw {

/// The way into the sea. It works once in each visit.
class StructureHatchManholeController final : public BaseStructureController {
    void _OnEnterTycoon() override { _isUsable = false; }
    void OnEnterBeaconPlayer(Collider2D& other) override;

    bool _isUsable = false;  ///< Set once the cat has jumped.
};

}  // namespace saltpaw
