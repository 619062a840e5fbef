#include "CipherMachine.h"

#include "MachineTables.h"

namespace t406 {
namespace {

using ContactIndex = std::array<std::int16_t, kContacts>;

/// Entry plate contact -> the keyboard contact wired to it.
constexpr ContactIndex kEntryInverse = [] {
  ContactIndex inverse{};
  inverse.fill(-1);
  for (int k = 0; k < kContacts; ++k) inverse[EntryContactTable[k] - 1] = static_cast<std::int16_t>(k);
  return inverse;
}();

constexpr bool SameLoopBackWires() {
  for (int m = 0; m < 3; ++m) {
    for (int f = kLoopBackHalf; f < 2 * kLoopBackHalf; ++f) {
      if (ReflectorTableEncipher[m][f] != ReflectorTableDecipher[m][f]) return false;
    }
  }
  return true;
}
static_assert(SameLoopBackWires(), "one loop-back index serves both coding modes");

/// Per mode: keyboard contact -> the reflector plate contact whose loop-back wire ends
/// there, or -1. The loop-back halves are the same for Encipher and Decipher.
constexpr std::array<ContactIndex, 3> kLoopInverse = [] {
  std::array<ContactIndex, 3> inverse{};
  for (int m = 0; m < 3; ++m) {
    inverse[m].fill(-1);
    for (int f = 0; f < kContacts; ++f) {
      const int wire = ReflectorTableEncipher[m][kLoopBackHalf + f];
      if (wire != 0 && inverse[m][wire - 1] < 0) inverse[m][wire - 1] = static_cast<std::int16_t>(f);
    }
  }
  return inverse;
}();

/// Per mode: keyboard contact -> the first key that drives it, or -1.
constexpr std::array<ContactIndex, 3> kContactKey = [] {
  std::array<ContactIndex, 3> keys{};
  for (int m = 0; m < 3; ++m) {
    keys[m].fill(-1);
    for (int i = kContacts - 1; i >= 0; --i) {
      const int contact = KeyContactTable[m][i];
      if (contact != 0) keys[m][contact - 1] = static_cast<std::int16_t>(i);
    }
  }
  return keys;
}();

int ToStack(int plate) { return (plate + kPlateOffset) % kContacts; }
int ToPlate(int stack) { return (stack + kContacts - kPlateOffset) % kContacts; }

// A walk passes the stack at most once per loop-back wire and once more; a row has at
// most 30 wires, so more passes than this mean the stack map is no permutation.
constexpr int kMaxPasses = kContacts + 1;

}  // namespace

void TCipherMachine::ApplyStartSettings() {
  for (TCipherReel& reel : Reels) reel.SetReelSeries(p6K);
  for (int n = 1; n <= kReels; ++n) Reel(n).SetIndexReelName(n - 1);
  for (int n = 1; n <= kReels; ++n) Reel(n).SetIndexWiringMazeModulName(n - 1);
  for (int n = 1; n <= kReels; ++n) Reel(n).SetDirection(n % 2 == 1 ? pDown : pUp);
}

std::array<int, TCipherMachine::kReels> TCipherMachine::Positions() const {
  std::array<int, kReels> positions{};
  for (int n = 1; n <= kReels; ++n) positions[n - 1] = Reel(n).GetIndexActCipher();
  return positions;
}

void TCipherMachine::UpdateModeIndex(int mode30_10, int specialMode) {
  if (mode30_10 == k10Numerals) {
    ModeIndex = 2;
  } else {
    ModeIndex = specialMode != kRus ? 1 : 0;
  }
}

template <class Forward, class Backward>
int TCipherMachine::Walk(int c, int deCodeMode, Forward&& forward, Backward&& backward) const {
  const ReflectorRowEntries& row =
      (deCodeMode == kEncipher ? ReflectorTableEncipher : ReflectorTableDecipher)[ModeIndex];
  int r = -1;
  for (int pass = 0; r < 0; ++pass) {
    if (c < 0 || c >= kContacts || pass == kMaxPasses) return -1;
    const int y = forward(EntryContactTable[c] - 1, c);
    if (y < 0) return -1;
    if (row[y] != 0) {
      r = row[y] - 1;
    } else {
      c = row[kLoopBackHalf + y] - 1;
    }
  }
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const int z = backward(r);
    if (z < 0) return -1;
    const int e = kEntryInverse[z];
    const int f = kLoopInverse[ModeIndex][e];
    if (f < 0) return e;
    r = f;
  }
  return -1;
}

int TCipherMachine::CipherKey(int key, int deCodeMode) const {
  const int c = KeyContactTable[ModeIndex][key] - 1;
  if (c < 0) return -1;
  if (!AllPermutations()) return CipherKeyByStackMap(key, deCodeMode);
  auto forward = [this](int x, int) {
    int s = ToStack(x);
    for (int n = kReels; n >= 1; --n) s = Reel(n).CodeRigthToLeft(s);
    return ToPlate(s);
  };
  auto backward = [this](int y) {
    int s = ToStack(y);
    for (int n = 1; n <= kReels; ++n) s = Reel(n).CodeLeftToRight(s);
    return ToPlate(s);
  };
  const int e = Walk(c, deCodeMode, forward, backward);
  return e < 0 ? -1 : ContactToKey(e);
}

int TCipherMachine::CipherKeyByStackMap(int key, int deCodeMode) const {
  const int c = KeyContactTable[ModeIndex][key] - 1;
  if (c < 0) return -1;
  const StackMap map = BuildStackMap();
  const int e = ReflectAndReturn(c, map, deCodeMode);
  return e < 0 ? -1 : ContactToKey(e);
}

int TCipherMachine::ReflectAndReturn(int c, const StackMap& map, int deCodeMode) const {
  auto forward = [&map](int x, int) { return ToPlate(map[ToStack(x)]); };
  auto backward = [&map](int y) {
    const int target = ToStack(y);
    for (int i = 0; i < kContacts; ++i) {
      if (map[i] == target) return ToPlate(i);
    }
    return -1;
  };
  return Walk(c, deCodeMode, forward, backward);
}

int TCipherMachine::CipherKeyTraced(int key, int deCodeMode, CipherTrace& trace) const {
  trace = CipherTrace{};
  trace.key = key;
  trace.positionsBefore = Positions();
  for (int n = 1; n <= kReels; ++n) {
    trace.directions[n - 1] = Reel(n).GetDirection();
    trace.reelTypes[n - 1] = Reel(n).GetIndexReelName();
    trace.mazeSides[n - 1] = Reel(n).GetWiringMazeModulSide();
  }
  trace.keyboardContact = KeyContactTable[ModeIndex][key] - 1;
  if (trace.keyboardContact < 0) return trace.result = -1;
  if (!AllPermutations()) return trace.result = CipherKeyByStackMap(key, deCodeMode);
  auto forward = [this, &trace](int x, int c) {
    StackPass pass;
    pass.keyboardContact = c;
    pass.entryPlate = x;
    pass.stack[0] = ToStack(x);
    for (int n = kReels; n >= 1; --n) pass.stack[kReels + 1 - n] = Reel(n).CodeRigthToLeft(pass.stack[kReels - n]);
    pass.reflectorPlate = ToPlate(pass.stack[kReels]);
    trace.forward.push_back(pass);
    return pass.reflectorPlate;
  };
  auto backward = [this, &trace](int y) {
    StackPass pass;
    pass.reflectorPlate = y;
    pass.stack[0] = ToStack(y);
    for (int n = 1; n <= kReels; ++n) pass.stack[n] = Reel(n).CodeLeftToRight(pass.stack[n - 1]);
    pass.entryPlate = ToPlate(pass.stack[kReels]);
    pass.keyboardContact = kEntryInverse[pass.entryPlate];
    trace.backward.push_back(pass);
    return pass.entryPlate;
  };
  const int e = Walk(trace.keyboardContact, deCodeMode, forward, backward);
  if (!trace.backward.empty()) trace.reflectedTo = trace.backward.front().reflectorPlate;
  return trace.result = e < 0 ? -1 : ContactToKey(e);
}

TCipherMachine::StackMap TCipherMachine::BuildStackMap() const {
  StackMap map{};
  for (int i = 0; i < kContacts; ++i) map[i] = static_cast<std::int16_t>(i);
  StackMap next{};
  for (int n = kReels; n >= 1; --n) {
    Reel(n).CodeRigthToLeft(next.data(), map.data());
    map = next;
  }
  return map;
}

int TCipherMachine::ContactToKey(int e) const {
  if (e < 0 || e >= kContacts) return -1;
  return kContactKey[ModeIndex][e];
}

bool TCipherMachine::AllPermutations() const {
  for (const TCipherReel& reel : Reels) {
    if (!reel.IsPermutation()) return false;
  }
  return true;
}

StepReport TCipherMachine::StepReelStack() {
  StepReport report;
  // Each chain senses all its pins before any of its reels moves; a reel further along
  // steps only when no reel between it and the driving reel shows a blocking pin.
  auto chain = [this, &report](std::array<int, 5> order, int& heldBy, int& heldPin) {
    int free = 1;  // reels of the chain, from the driving one, that may step
    while (free < 5 && !Reel(order[free - 1]).IsBlockPin()) ++free;
    if (free < 5) {
      heldBy = order[free - 1];
      heldPin = Reel(heldBy).SensingPosition();
    }
    for (int i = free - 1; i >= 0; --i) {
      Reel(order[i]).Step();
      report.stepped |= static_cast<std::uint16_t>(1u << (order[i] - 1));
    }
  };
  chain({2, 4, 6, 8, 10}, report.evenHeldBy, report.evenHeldPin);
  chain({9, 7, 5, 3, 1}, report.oddHeldBy, report.oddHeldPin);
  return report;
}

}  // namespace t406
