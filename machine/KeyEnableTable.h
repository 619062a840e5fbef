#pragma once

#include <array>
#include <cstdint>

namespace t406 {

/// Which keys are live in each enable row: entry [row][key index] is 1 for a live key.
/// Row 0 "Plain text"; row 1 "Encipher" with "30 letters" (sbtn_2 dead); row 2
/// "Decipher" with "30 letters" (space bar dead); row 3 either coding mode with
/// "10 numerals" (only the ten light-cyan caps live).
inline constexpr std::array<std::array<std::uint8_t, 31>, 4> KeyEnableTable = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
}};

inline constexpr int kEnableRows = 4;
/// The row of either coding mode with "10 numerals".
inline constexpr int kNumeralsEnableRow = 3;

/// The enable row in force for the Ciphering Mode and Character Mode item indices;
/// Special Mode has no part in it.
int KeyEnableRowFor(int deCodeMode, int mode30_10);

/// Whether the key index is live in the enable row; false for a row or key out of range.
bool IsKeyLive(int row, int keyIndex);

}  // namespace t406
