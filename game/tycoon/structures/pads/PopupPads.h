/*
 * Declares pads whose overrides are private, as they are reached through the virtual calls of the
 * base class.
 */
#pragma once

#include "game/tycoon/structures/BaseStructureController.h"

// The pads that hold a popup open while the cat stands on them.

namespace saltpaw {

// Forward declarations are enough for the `Ref` members; the source file includes the full types.
class PopupHrManagement;
class PopupKitchenManagement;

class StructureHrManagerController final : public BaseStructureController {
    void OnEnterBeaconPlayer(Collider2D& other) override;
    void OnExitBeaconPlayer(Collider2D& other) override;

    // Kept from entry to exit, so that the exit closes the popup this pad opened.
    Ref<PopupHrManagement> _ui;
};

class StructureKitchenManagerController final : public BaseStructureController {
    void OnEnterBeaconPlayer(Collider2D& other) override;
    void OnExitBeaconPlayer(Collider2D& other) override;

    Ref<PopupKitchenManagement> _ui;
};

class StructureUpgradeCharacterTableController final : public BaseStructureController {
    void OnEnterBeaconPlayer(Collider2D& other) override;
    void OnExitBeaconPlayer(Collider2D& other) override;
};

}  // namespace saltpaw
