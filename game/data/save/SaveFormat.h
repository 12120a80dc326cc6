#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Bytes.h"
#include "game/data/save/LocalData.h"

/// The save file, from the inside out: compact JSON after a byte-order mark; Base64; Rijndael-256 in CBC mode, under a
/// key derived from the password; Base64 of salt, vector and cipher text, after another byte-order mark. The readers
/// throw `DataError`.
namespace saltpaw::SaveFormat {

std::string ToJson(const LocalData& data);
/// Unknown keys are ignored, and missing ones keep their defaults. A value that cannot be read is left out with a
/// warning, as if it were missing, and a number beyond an int is brought to the nearest one; only text that is not a
/// JSON object throws.
LocalData FromJson(std::string_view json);

/// Salt and vector are fresh each time.
Bytes Encode(std::string_view json, std::string_view password);
std::string Decode(ByteView file, std::string_view password);

}  // namespace saltpaw::SaveFormat
