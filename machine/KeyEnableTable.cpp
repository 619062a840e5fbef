/*
 * Turns the modes into a row of the key table and looks keys up in it; plain text gets row 0 even
 * with 10 numerals chosen.
 */
#include "KeyEnableTable.h"

#include "Modes.h"

namespace t406 {

int KeyEnableRowFor(int deCodeMode, int mode30_10) {
  if (mode30_10 == k10Numerals && deCodeMode != kPlainText) return kNumeralsEnableRow;
  if (deCodeMode == kDecipher) return 2;
  if (deCodeMode == kEncipher) return 1;
  return 0;
}

bool IsKeyLive(int row, int keyIndex) {
  if (row < 0 || row >= kEnableRows || keyIndex < 0 || keyIndex >= kKeys) return false;
  return KeyEnableTable[row][keyIndex] == 1;
}

}  // namespace t406
