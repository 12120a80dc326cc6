#pragma once

#include <optional>
#include <string_view>

namespace saltpaw {

/// Without the white space around it.
std::string_view Trimmed(std::string_view text);

/// Numbers as tables spell them, whatever the locale: white space around them and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);

/// Commas before the point group digits.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace saltpaw
