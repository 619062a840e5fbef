#pragma once

#include <array>
#include <vector>

#include "CipherMachine.h"
#include "MachineTables.h"
#include "ReelCatalogue.h"

namespace t406::test {

/// A reel worked the long way: the effective arrays from the settings, and every contact
/// turned onto the reel, looked up and turned back with modulo arithmetic at each use.
/// Nothing is cached beyond the two arrays, so it serves as the yardstick of the machine.
struct PlainReel {
  TReelSeries series = pUserReelSeries;
  int position = 0;
  int type = 0;
  int maze = 0;
  int side = 1;
  int rim = 0;
  int mazeShift = 0;
  TDirection direction = pUp;
  std::array<int, kContacts> wiring{};
  std::array<int, kContacts> pins{};

  PlainReel() { Fill(); }

  void Fill() {
    static constexpr CatalogueTable kNone{};
    const CatalogueTable& contacts = series == p6K ? ContactTable6K : series == p3K ? ContactTable3K : kNone;
    const CatalogueTable& blocks = series == p6K ? BlockPinTable6K : series == p3K ? BlockPinTable3K : kNone;
    for (int i = 0; i < kContacts; ++i) {
      pins[i] = blocks[((i + rim) % kContacts) * 10 + type];
      wiring[i] = contacts[i * 10 + maze] - 1;
    }
    if (side == 2) {
      const auto source = wiring;
      for (int p = 0; p < kContacts; ++p) wiring[(kContacts - source[p]) % kContacts] = (kContacts - p) % kContacts;
    }
    if (mazeShift != rim) {
      const auto source = wiring;
      for (int l = 0; l < kContacts; ++l) wiring[l] = source[(l + rim - mazeShift + kContacts) % kContacts];
    }
  }
  int Code(int c) const { return (wiring[(c + position) % kContacts] + kContacts - position) % kContacts; }
  int Sensing() const { return (position + (direction == pUp ? 17 : 20)) % kContacts; }
  bool Blocks() const { return pins[Sensing()] != 0; }
  void Step() { position = direction == pDown ? (position + 1) % kContacts : (position + kContacts - 1) % kContacts; }
};

/// The machine worked the long way: a full stack map for every key, the reflector walked
/// with linear searches, pins sensed one by one.
struct PlainMachine {
  std::array<PlainReel, kReelCount> reels{};  // reel 1 first
  int modeIndex = 0;

  PlainReel& Reel(int n) { return reels[static_cast<std::size_t>(n - 1)]; }

  std::array<int, kContacts> StackMap() const {
    std::array<int, kContacts> map{};
    for (int i = 0; i < kContacts; ++i) map[i] = i;
    for (int n = kReelCount; n >= 1; --n) {
      for (int& contact : map) contact = reels[static_cast<std::size_t>(n - 1)].Code(contact);
    }
    return map;
  }

  /// The key of the mode that drives keyboard contact e, or -1.
  int KeyOfContact(int e) const {
    for (int i = 0; i < kContacts; ++i) {
      if (KeyContactTable[modeIndex][i] == e + 1) return i;
    }
    return -1;
  }

  /// The coded key; a walk that does not end within 31 passes of the stack gives -1.
  int Code(int key, int deCodeMode) const {
    int c = KeyContactTable[modeIndex][key] - 1;
    if (c < 0) return -1;
    const auto map = StackMap();
    const auto& row = (deCodeMode == kEncipher ? ReflectorTableEncipher : ReflectorTableDecipher)[modeIndex];
    constexpr int kPasses = kContacts + 1;
    int r = -1;
    for (int pass = 0; r < 0; ++pass) {
      if (c < 0 || c >= kContacts || pass == kPasses) return -1;
      const int x = EntryContactTable[c] - 1;
      const int y = (map[(x + 3) % kContacts] + 27) % kContacts;
      if (row[y] != 0) {
        r = row[y] - 1;
      } else {
        c = row[kLoopBackHalf + y] - 1;
      }
    }
    for (int pass = 0; pass < kPasses; ++pass) {
      int i = 0;
      while (i < kContacts && map[i] != (r + 3) % kContacts) ++i;
      if (i == kContacts) return -1;
      const int z = (i + 27) % kContacts;
      int e = 0;
      while (EntryContactTable[e] != z + 1) ++e;
      int f = 0;
      while (f < kContacts && row[kLoopBackHalf + f] != e + 1) ++f;
      if (f == kContacts) return KeyOfContact(e);
      r = f;
    }
    return -1;
  }

  /// The pin-blocked stepping of both chains; `order` gains each reel that stepped.
  StepReport StepStack(std::vector<int>& order) {
    StepReport report;
    auto chain = [&](std::array<int, 5> reelsOfChain, int& heldBy, int& heldPin) {
      int free = 1;
      while (free < 5 && !Reel(reelsOfChain[free - 1]).Blocks()) ++free;
      if (free < 5) {
        heldBy = reelsOfChain[free - 1];
        heldPin = Reel(heldBy).Sensing();
      }
      for (int i = free - 1; i >= 0; --i) {
        Reel(reelsOfChain[i]).Step();
        report.stepped |= static_cast<std::uint16_t>(1u << (reelsOfChain[i] - 1));
        order.push_back(reelsOfChain[i]);
      }
    };
    chain({2, 4, 6, 8, 10}, report.evenHeldBy, report.evenHeldPin);
    chain({9, 7, 5, 3, 1}, report.oddHeldBy, report.oddHeldPin);
    return report;
  }

  std::array<int, kReelCount> Positions() const {
    std::array<int, kReelCount> positions{};
    for (int n = 0; n < kReelCount; ++n) positions[n] = reels[n].position;
    return positions;
  }
};

}  // namespace t406::test
