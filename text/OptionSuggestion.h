#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t406 {

/// The option a mistyped one most likely meant: the one it begins, when it begins only
/// one, else the nearest by edit distance (a swap of two neighbours counts as one edit),
/// when that is near enough to be a slip of the keyboard. Text after '=' is ignored.
std::optional<std::string> NearestOption(std::string_view given, const std::vector<std::string>& options);

}  // namespace t406
