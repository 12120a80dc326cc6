#pragma once

#include "game/data/save/LocalData.h"

namespace saltpaw {

/// Brings what the tables show to be impossible into range, with a warning for each kind: negative counts, unknown
/// ids, levels beyond the last. What only the map can judge, such as more dishes than places, its structures mend.
void RepairSave(LocalData& data);

}  // namespace saltpaw
