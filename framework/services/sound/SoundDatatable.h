#pragma once

#include "framework/data/Datatable.h"

namespace saltpaw {

/// What a sound name plays.
struct SoundDatatable final : BaseDatatableStringID {
    void Read(const RowReader& cells) override {
        cells("key", key);
        cells("volume", volume);
    }

    std::string key;  ///< The clip's, under the label "BGM" or "SFX".
    float volume = 0;
};

}  // namespace saltpaw
