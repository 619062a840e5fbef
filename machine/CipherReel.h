#pragma once

#include <array>
#include <cstdint>

#include "ReelObserver.h"
#include "ReelTypes.h"

namespace t406 {

/// A number that no reel has held before: a reel takes a fresh one whenever its rows are
/// rebuilt and whenever it is copied, so a sum of stamps grows with every change, and
/// whoever folds reels' rows into tables of its own can tell when they are stale.
class ReelStamp {
 public:
  ReelStamp() : Value(Next()) {}
  ReelStamp(const ReelStamp&) : Value(Next()) {}
  ReelStamp& operator=(const ReelStamp&) {
    Value = Next();
    return *this;
  }
  void Renew() { Value = Next(); }
  std::uint64_t Get() const { return Value; }

 private:
  static std::uint64_t Next();
  std::uint64_t Value;
};

/// One of the ten reels: its settings, the wiring and pins they give, coding of
/// contacts at the current position, stepping and pin sensing.
class TCipherReel {
 public:
  using Contacts = std::array<std::int16_t, kContacts>;
  using Table = std::array<std::int16_t, kContacts * 10>;

  /// A new reel is a user-series reel at position 0: every contact leaves at 29 - P.
  TCipherReel();

  /// Attaches the face that shows this reel (or none), and brings it up to date.
  void SetObserver(ReelObserver* observer);
  ReelObserver* GetObserver() const { return Observer; }

  TReelSeries GetReelSeries() const { return ReelSeries; }
  int GetIndexActCipher() const { return IndexActCipher; }
  int GetIndexReelName() const { return IndexReelName; }
  TDirection GetDirection() const { return Direction; }
  int GetIndexWiringMazeModulName() const { return IndexWiringMazeModulName; }
  int GetWiringMazeModulSide() const { return WiringMazeModulSide; }
  int GetOuterRimShift() const { return OuterRimShift; }
  int GetWiringMazeShift() const { return WiringMazeShift; }

  // Writers: a value out of range changes nothing and notifies nothing.
  void SetReelSeries(TReelSeries value);
  void SetIndexActCipher(int value);            ///< 0..29
  void SetIndexReelName(int value);             ///< 0..9
  void SetDirection(TDirection value);
  void SetIndexWiringMazeModulName(int value);  ///< 0..9
  void SetWiringMazeModulSide(int value);       ///< 1 or 2
  void SetOuterRimShift(int value);             ///< 0..29
  void SetWiringMazeShift(int value);           ///< 0..29

  // Stores used by the reel's own face: they keep the range guard but mirror and
  // notify nothing, and do not rebuild; the face then calls FillLocalArrays and
  // refreshes what its handler refreshes.
  void StoreReelSeries(TReelSeries value);
  void StoreIndexActCipher(int value);
  void StoreIndexReelName(int value);
  void StoreIndexWiringMazeModulName(int value);
  void StoreWiringMazeModulSide(int value);
  void StoreOuterRimShift(int value);
  void StoreWiringMazeShift(int value);

  /// Rebuilds LocalContacts and LocalBlockPins (and the inverse wiring) from the settings.
  void FillLocalArrays();

  /// out[i] := the left contact of right contact in[i] (0..29) at the current position.
  void CodeRigthToLeft(std::int16_t* out, const std::int16_t* in) const;
  /// The left contact of right contact c (0..29) at the current position.
  int CodeRigthToLeft(int c) const { return Rows[IndexActCipher][c]; }
  /// The right contact whose left contact is c; -1 when the wiring is not a permutation.
  int CodeLeftToRight(int c) const { return static_cast<std::int8_t>(Rows[IndexActCipher][kRowBack + c]); }
  /// Whether LocalContacts is a permutation of 0..29 (always so for the 3K and 6K series).
  bool IsPermutation() const { return Permutation; }

  void Step();           ///< one step in the reel's Direction
  void RotateDownInc();  ///< position + 1, 29 wraps to 0
  void RotateUpDec();    ///< position - 1, 0 wraps to 29
  /// Whether a pin stands at the sensing position.
  bool IsBlockPin() const { return SensedPin() != 0; }
  /// The rim position where the reel senses its pin: P + 17 going up (pUp = 0), P + 20
  /// going down (pDown = 1).
  int SensingPosition() const { return (IndexActCipher + 17 + 3 * Direction) % kContacts; }
  /// Whether a face watches the reel.
  bool Watched() const { return Observer != nullptr; }

  // The reel's coding at each position in one 64-byte row, so that a keystroke reads one
  // byte per reel each way: bytes 0..29 the left contact of each right contact, 30 the pin
  // sensed at the position in the reel's direction, 31 the next position that way, 32..61
  // the right contact of each left contact (255 where the wiring is no permutation).
  static constexpr int kRowSensed = 30;
  static constexpr int kRowNext = 31;
  static constexpr int kRowBack = 32;
  using Row = std::array<std::uint8_t, 64>;
  /// The row at position p (0..29).
  const std::uint8_t* RowAt(int p) const { return Rows[static_cast<std::size_t>(p)].data(); }
  /// The reel's stamp: it changes whenever the rows are rebuilt or the reel is copied.
  std::uint64_t Stamp() const { return TablesStamp.Get(); }
  /// The pin at the sensing position: 1 or 0.
  unsigned SensedPin() const { return Rows[IndexActCipher][kRowSensed]; }
  /// One step when step is 1, none when 0, without a branch; tells no face.
  void StepQuietly(unsigned step) {
    const int next = Rows[IndexActCipher][kRowNext];
    IndexActCipher ^= (IndexActCipher ^ next) & -static_cast<int>(step);
  }

  const Contacts& GetLocalContacts() const { return LocalContacts; }
  const Contacts& GetLocalBlockPins() const { return LocalBlockPins; }

 private:
  void FillCodingTables();
  /// The sensed pin and the next position of every row, for the reel's direction.
  void FillSteppingBytes();
  void Mirror(ReelControl control, int value);
  void NotifyLetters();
  void NotifyPins();
  void NotifyStep();
  void AfterSettingChange();
  /// A writer of a setting that enters the arrays: range guard, mirror, store, rebuild, notify.
  void WriteSetting(int& field, int value, int low, int high, ReelControl control, int item);

  ReelObserver* Observer = nullptr;

  // The user series' own tables: nothing writes them, so every reel shares one zero table.
  static constexpr Table UserContactTable{};
  static constexpr Table UserBlockPinTable{};
  Contacts LocalContacts{};
  Contacts LocalBlockPins{};
  // The rows of every position, rebuilt with the arrays.
  alignas(64) std::array<Row, kContacts> Rows{};
  ReelStamp TablesStamp;
  bool Permutation = false;

  int IndexActCipher = 0;
  int IndexReelName = 0;
  int IndexWiringMazeModulName = 0;
  int WiringMazeModulSide = 0;
  int OuterRimShift = 0;
  int WiringMazeShift = 0;
  TDirection Direction = pUp;
  TReelSeries ReelSeries = pUserReelSeries;
};

}  // namespace t406
