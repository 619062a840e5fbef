#pragma once

#include <array>
#include <string>
#include <vector>

#include "StrokeRecord.h"

namespace t406 {

/// The columns of the signal-path picture, left to right in the order the signal meets
/// them on its way in: the keyboard contacts, the entry plate, reels 10 to 1, the
/// reflector plate.
inline constexpr int kKeyboardColumn = 0;
inline constexpr int kEntryPlateColumn = 1;
inline constexpr int kReflectorColumn = 2 + kReelCount;
inline constexpr int kRoadColumns = kReflectorColumn + 1;
/// The column of reel n (1..10).
constexpr int ReelColumn(int reel) { return 2 + kReelCount - reel; }

/// Rows are contacts. The keyboard column's rows are keyboard contacts; every other
/// column's rows are stack contacts (the contacts of the reel faces). A plate contact
/// stands on the stack row it meets, three contacts on.
constexpr int RowOfPlate(int plate) { return (plate + 3) % kContacts; }
constexpr int PlateOfRow(int row) { return (row + kContacts - 3) % kContacts; }
/// The reel letter (0..29) that a reel at `position` carries at stack row `row`: its
/// position letter stands at row 0, as in the reel's window.
constexpr int RimOfRow(int row, int position) { return (row + position) % kContacts; }
constexpr int RowOfRim(int rim, int position) { return (rim - position + kContacts) % kContacts; }

/// Where a pass crosses one column: the row it arrives on and the row it leaves by (the
/// same row for the keyboard and the plates).
struct RoadStop {
  int column = 0;
  int enterRow = 0;
  int leaveRow = 0;
  bool operator==(const RoadStop&) const = default;
};

/// One pass of the signal through the stack.
struct RoadPass {
  int number = 0;       ///< 1, 2, ... in the order the signal runs the passes
  bool inward = true;   ///< toward the reflector plate; otherwise back to the keyboard
  std::vector<RoadStop> stops;  ///< in the order the pass meets the columns
  /// The loop-back wire to the next pass: inward from a reflector plate row to a keyboard
  /// contact, back from a keyboard contact to a reflector plate row; -1 where none.
  int loopFromRow = -1;
  int loopToRow = -1;
};

/// Which chain a reel's pin held.
enum class HeldChain { None, Even, Odd };

/// A reel as the stroke met it, and how it stepped after the print.
struct RoadReel {
  int position = 0;  ///< before the stroke
  int type = 0;
  int side = 1;
  TDirection direction = pUp;
  bool stepped = false;
  HeldChain held = HeldChain::None;
  int heldPinRow = -1;  ///< the row of the pin that held its chain, or -1
};

/// Everything the picture and its description show of one keystroke, taken from its
/// record alone.
struct SignalRoad {
  int key = -1;
  std::string cap;      ///< the struck cap's large legend (UTF-8), "space bar" for it
  bool plain = false;   ///< "Plain text": printed directly, nothing coded, nothing stepped
  bool noContact = false;
  int keyboardContact = -1;
  int resultKey = -1;
  std::string printed;  ///< what the tape got for the key (UTF-8), without a group blank
  std::vector<RoadPass> passes;
  int reflectedFromRow = -1;  ///< the reflector wire's two rows, -1 without one
  int reflectedToRow = -1;
  std::array<RoadReel, kReelCount> reels{};  ///< reel 1 first
  int evenHeldBy = 0;  ///< reel whose pin held the even chain, 0 if none
  int oddHeldBy = 0;
};

/// The road of a recorded keystroke.
SignalRoad RoadOf(const StrokeRecord& record);

}  // namespace t406
