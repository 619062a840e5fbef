#include "CipherReel.h"

#include <algorithm>
#include <atomic>

#include "ReelCatalogue.h"

namespace t406 {
namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

void StoreInRange(int& field, int value, int low, int high) {
  if (InRange(value, low, high)) field = value;
}

}  // namespace

// Handed out once each, by all reels of all threads together, in increasing order.
std::uint64_t ReelStamp::Next() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Reel type A, maze A side 1, both shifts 0. No face watches a reel being made, so the
// arrays are built once, from all five settings.
TCipherReel::TCipherReel() {
  IndexReelName = 0;
  IndexWiringMazeModulName = 0;
  WiringMazeModulSide = 1;
  OuterRimShift = 0;
  WiringMazeShift = 0;
  FillLocalArrays();
}

void TCipherReel::SetObserver(ReelObserver* observer) {
  Observer = observer;
  if (!Observer) return;
  Mirror(ReelControl::UpDown, -IndexActCipher);
  Mirror(ReelControl::ReelName, IndexReelName);
  Mirror(ReelControl::MazeModulName, IndexWiringMazeModulName);
  Mirror(ReelControl::MazeModulSide, WiringMazeModulSide - 1);
  Mirror(ReelControl::OuterRimShift, OuterRimShift);
  Mirror(ReelControl::WiringMazeShift, WiringMazeShift);
  NotifyLetters();
  NotifyPins();
}

void TCipherReel::Mirror(ReelControl control, int value) {
  if (Observer) Observer->Mirror(control, value);
}

void TCipherReel::NotifyLetters() {
  if (Observer) Observer->UpdateReelCiphers();
}

void TCipherReel::NotifyPins() {
  if (Observer) Observer->UpdateBlockPins();
}

void TCipherReel::AfterSettingChange() {
  FillLocalArrays();
  NotifyLetters();
  NotifyPins();
}

void TCipherReel::SetReelSeries(TReelSeries value) {
  ReelSeries = value;
  FillLocalArrays();
}

void TCipherReel::SetIndexActCipher(int value) {
  if (!InRange(value, 0, 29)) return;
  Mirror(ReelControl::UpDown, -value);
  IndexActCipher = value;
  NotifyLetters();
  NotifyPins();
}

void TCipherReel::SetIndexReelName(int value) {
  WriteSetting(IndexReelName, value, 0, 9, ReelControl::ReelName, value);
}

void TCipherReel::SetDirection(TDirection value) {
  Direction = value;
  FillSteppingBytes();
}

void TCipherReel::FillSteppingBytes() {
  for (int position = 0; position < kContacts; ++position) {
    Row& row = Rows[static_cast<std::size_t>(position)];
    const bool down = Direction == pDown;
    row[kRowSensed] = LocalBlockPins[(position + (down ? 20 : 17)) % kContacts] != 0;
    row[kRowNext] = static_cast<std::uint8_t>((position + (down ? 1 : kContacts - 1)) % kContacts);
  }
}

void TCipherReel::SetIndexWiringMazeModulName(int value) {
  WriteSetting(IndexWiringMazeModulName, value, 0, 9, ReelControl::MazeModulName, value);
}

void TCipherReel::SetWiringMazeModulSide(int value) {
  WriteSetting(WiringMazeModulSide, value, 1, 2, ReelControl::MazeModulSide, value - 1);
}

void TCipherReel::SetOuterRimShift(int value) {
  WriteSetting(OuterRimShift, value, 0, 29, ReelControl::OuterRimShift, value);
}

void TCipherReel::SetWiringMazeShift(int value) {
  WriteSetting(WiringMazeShift, value, 0, 29, ReelControl::WiringMazeShift, value);
}

void TCipherReel::WriteSetting(int& field, int value, int low, int high, ReelControl control, int item) {
  if (!InRange(value, low, high)) return;
  Mirror(control, item);
  field = value;
  AfterSettingChange();
}

void TCipherReel::StoreReelSeries(TReelSeries value) { ReelSeries = value; }

void TCipherReel::StoreIndexActCipher(int value) { StoreInRange(IndexActCipher, value, 0, 29); }

void TCipherReel::StoreIndexReelName(int value) { StoreInRange(IndexReelName, value, 0, 9); }

void TCipherReel::StoreIndexWiringMazeModulName(int value) { StoreInRange(IndexWiringMazeModulName, value, 0, 9); }

void TCipherReel::StoreWiringMazeModulSide(int value) { StoreInRange(WiringMazeModulSide, value, 1, 2); }

void TCipherReel::StoreOuterRimShift(int value) { StoreInRange(OuterRimShift, value, 0, 29); }

void TCipherReel::StoreWiringMazeShift(int value) { StoreInRange(WiringMazeShift, value, 0, 29); }

void TCipherReel::FillLocalArrays() {
  const Table* wiring = &UserContactTable;
  const Table* pins = &UserBlockPinTable;
  if (ReelSeries == p6K) {
    wiring = &ContactTable6K;
    pins = &BlockPinTable6K;
  } else if (ReelSeries == p3K) {
    wiring = &ContactTable3K;
    pins = &BlockPinTable3K;
  }
  const int rim = OuterRimShift;
  for (int i = 0; i < kContacts; ++i) {
    LocalBlockPins[i] = (*pins)[((i + rim) % kContacts) * 10 + IndexReelName];
    LocalContacts[i] = static_cast<std::int16_t>((*wiring)[i * 10 + IndexWiringMazeModulName] - 1);
  }
  if (WiringMazeModulSide == 2) {
    // The maze turned over: the mirrored inverse. Where the source is no permutation,
    // unreached entries keep their value and the highest p wins.
    const Contacts source = LocalContacts;
    for (int p = 0; p < kContacts; ++p) {
      LocalContacts[(kContacts - source[p]) % kContacts] = static_cast<std::int16_t>((kContacts - p) % kContacts);
    }
  }
  if (WiringMazeShift != rim) {
    // Only the entry side turns, by the rim shift less the maze shift.
    const Contacts source = LocalContacts;
    for (int l = 0; l < kContacts; ++l) {
      LocalContacts[l] = source[(l + rim - WiringMazeShift + kContacts) % kContacts];
    }
  }
  FillCodingTables();
}

void TCipherReel::FillCodingTables() {
  Contacts inverse{};
  inverse.fill(-1);
  int reached = 0;
  for (int r = 0; r < kContacts; ++r) {
    const int left = LocalContacts[r];
    if (left >= 0 && left < kContacts && inverse[left] < 0) {
      inverse[left] = static_cast<std::int16_t>(r);
      ++reached;
    }
  }
  Permutation = reached == kContacts;
  // Both ways twice over, so that a contact turned by the position needs no wrap. A left
  // contact is -1 at the least (a user-series reel), so lifted by 30 it is no less than 0;
  // a row's value is then below 60, and the lesser of it and it less 30 (as a byte, which
  // wraps high when it is below 30) is the contact. Where no right contact meets a left
  // one, the mask puts 255.
  std::array<std::uint8_t, 2 * kContacts> lifted{};
  std::array<std::uint8_t, 2 * kContacts> liftedBack{};
  std::array<std::uint8_t, 2 * kContacts> noRight{};
  for (int c = 0; c < kContacts; ++c) {
    lifted[c] = lifted[c + kContacts] = static_cast<std::uint8_t>(LocalContacts[c] + kContacts);
    liftedBack[c] = liftedBack[c + kContacts] = static_cast<std::uint8_t>(inverse[c] < 0 ? 0 : inverse[c] + kContacts);
    noRight[c] = noRight[c + kContacts] = inverse[c] < 0 ? 0xff : 0;
  }
  const auto wrap = [](std::uint8_t value) {
    return std::min(value, static_cast<std::uint8_t>(value - kContacts));
  };
  // A contact is turned onto the reel by its position, looked up, and turned back.
  for (int position = 0; position < kContacts; ++position) {
    Row& row = Rows[static_cast<std::size_t>(position)];
    const auto turn = static_cast<std::uint8_t>(position);
    for (int c = 0; c < kContacts; ++c) {
      row[c] = wrap(static_cast<std::uint8_t>(lifted[c + position] - turn));
      row[kRowBack + c] = wrap(static_cast<std::uint8_t>(liftedBack[c + position] - turn)) | noRight[c + position];
    }
  }
  FillSteppingBytes();
  TablesStamp.Renew();
}

void TCipherReel::CodeRigthToLeft(std::int16_t* out, const std::int16_t* in) const {
  for (int i = 0; i < kContacts; ++i) out[i] = static_cast<std::int16_t>(CodeRigthToLeft(in[i]));
}

void TCipherReel::Step() {
  if (Direction == pDown) {
    RotateDownInc();
  } else {
    RotateUpDec();
  }
}

void TCipherReel::RotateDownInc() {
  IndexActCipher = IndexActCipher == kContacts - 1 ? 0 : IndexActCipher + 1;
  NotifyStep();
}

void TCipherReel::RotateUpDec() {
  IndexActCipher = IndexActCipher == 0 ? kContacts - 1 : IndexActCipher - 1;
  NotifyStep();
}

void TCipherReel::NotifyStep() {
  Mirror(ReelControl::UpDown, -IndexActCipher);
  NotifyLetters();
  NotifyPins();
}



}  // namespace t406
