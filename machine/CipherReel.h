#pragma once

#include <array>
#include <cstdint>

#include "ReelObserver.h"
#include "ReelTypes.h"

namespace t406 {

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
  int CodeRigthToLeft(int c) const { return RightToLeft[IndexActCipher][c]; }
  /// The right contact whose left contact is c; -1 when the wiring is not a permutation.
  int CodeLeftToRight(int c) const { return LeftToRight[IndexActCipher][c]; }
  /// Whether LocalContacts is a permutation of 0..29 (always so for the 3K and 6K series).
  bool IsPermutation() const { return Permutation; }

  void Step();           ///< one step in the reel's Direction
  void RotateDownInc();  ///< position + 1, 29 wraps to 0
  void RotateUpDec();    ///< position - 1, 0 wraps to 29
  /// Whether a pin stands at the sensing position.
  bool IsBlockPin() const;
  /// The rim position where the reel senses its pin: P + 17 going up, P + 20 going down.
  int SensingPosition() const;

  const Contacts& GetLocalContacts() const { return LocalContacts; }
  const Contacts& GetLocalBlockPins() const { return LocalBlockPins; }

 private:
  void FillCodingTables();
  void Mirror(ReelControl control, int value);
  void NotifyLetters();
  void NotifyPins();
  void AfterSettingChange();
  /// A writer of a setting that enters the arrays: range guard, mirror, store, rebuild, notify.
  void WriteSetting(int& field, int value, int low, int high, ReelControl control, int item);

  ReelObserver* Observer = nullptr;

  // The user series' own tables: nothing writes them, so every reel shares one zero table.
  static constexpr Table UserContactTable{};
  static constexpr Table UserBlockPinTable{};
  Contacts LocalContacts{};
  Contacts LocalBlockPins{};
  // The coding of every contact at every position, rebuilt with the arrays, so that a
  // key press costs one look-up per reel each way.
  using CodingTable = std::array<std::array<std::int8_t, kContacts>, kContacts>;
  CodingTable RightToLeft{};
  CodingTable LeftToRight{};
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
