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

constexpr int ToStack(int plate) { return (plate + kPlateOffset) % kContacts; }
constexpr int ToPlate(int stack) { return (stack + kContacts - kPlateOffset) % kContacts; }

// A walk passes the stack at most once per loop-back wire and once more; a row has at
// most 30 wires, so more passes than this mean the stack map is no permutation.
constexpr int kMaxPasses = kContacts + 1;

// The byte tables the keystroke is folded into. In the ones that end a pass, a value from
// kLoop on names a loop-back wire: the stack contact to go round from is value - kLoop.
constexpr std::uint8_t kNone = 0xff;
constexpr std::uint8_t kBroken = 0xfe;
constexpr std::uint8_t kNoKey = 31;
constexpr unsigned kLoop = 32;
using ByteRow = std::array<std::uint8_t, 32>;

/// Per mode and key 0..29: the stack contact at which the key's signal enters reel 10 (the
/// keyboard contact, the entry wiring and the plate offset in one), or kNone.
constexpr std::array<ByteRow, 3> kKeyStack = [] {
  std::array<ByteRow, 3> rows{};
  for (int m = 0; m < 3; ++m) {
    rows[m].fill(kNone);
    for (int k = 0; k < kContacts; ++k) {
      const int c = KeyContactTable[m][k] - 1;
      if (c >= 0) rows[m][k] = static_cast<std::uint8_t>(ToStack(EntryContactTable[c] - 1));
    }
  }
  return rows;
}();

/// Per mode and stack contact leaving reel 10 on the way back: the key (kNoKey for none),
/// or kLoop + the stack contact at which a loop-back wire sends the signal into reel 1.
constexpr std::array<ByteRow, 3> kExit = [] {
  std::array<ByteRow, 3> rows{};
  for (int m = 0; m < 3; ++m) {
    rows[m].fill(kNoKey);
    for (int s = 0; s < kContacts; ++s) {
      const int e = kEntryInverse[ToPlate(s)];
      const int f = kLoopInverse[m][e];
      const int key = kContactKey[m][e];
      rows[m][s] = static_cast<std::uint8_t>(f >= 0 ? kLoop + ToStack(f) : (key < 0 ? kNoKey : key));
    }
  }
  return rows;
}();

}  // namespace

void TCipherMachine::ApplyStartSettings() {
  for (TCipherReel& reel : Reels) reel.SetReelSeries(p6K);
  for (int n = 1; n <= kReelCount; ++n) Reel(n).SetIndexReelName(n - 1);
  for (int n = 1; n <= kReelCount; ++n) Reel(n).SetIndexWiringMazeModulName(n - 1);
  for (int n = 1; n <= kReelCount; ++n) Reel(n).SetDirection(n % 2 == 1 ? pDown : pUp);
}

std::array<int, kReelCount> TCipherMachine::Positions() const {
  std::array<int, kReelCount> positions{};
  for (int n = 1; n <= kReelCount; ++n) positions[n - 1] = Reel(n).GetIndexActCipher();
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
  if (FoldedTablesCurrent(deCodeMode)) return FoldedCode(key, deCodeMode, [this](int n) { return Reels[n].GetIndexActCipher(); });
  if (!AllPermutations()) return CipherKeyByStackMap(key, deCodeMode);
  return CipherKeyByReels(key, deCodeMode);
}

int TCipherMachine::StrikeKey(int key, int deCodeMode) {
  if (!PrepareFoldedTables(deCodeMode)) return CipherKeyByStackMap(key, deCodeMode);
  return FoldedCode(key, deCodeMode, [this](int n) { return Reels[n].GetIndexActCipher(); });
}

int TCipherMachine::CipherKeyByReels(int key, int deCodeMode) const {
  const int c = KeyContactTable[ModeIndex][key] - 1;
  if (c < 0) return -1;
  auto forward = [this](int x, int) {
    int s = ToStack(x);
    for (int n = kReelCount; n >= 1; --n) s = Reel(n).CodeRigthToLeft(s);
    return ToPlate(s);
  };
  auto backward = [this](int y) {
    int s = ToStack(y);
    for (int n = 1; n <= kReelCount; ++n) s = Reel(n).CodeLeftToRight(s);
    return ToPlate(s);
  };
  const int e = Walk(c, deCodeMode, forward, backward);
  return e < 0 ? -1 : ContactToKey(e);
}

bool TCipherMachine::RefreshFoldedTables(int deCodeMode) {
  const std::uint64_t sum = StampSum();
  if (sum != FoldedSum) {
    FoldedSum = sum;
    FoldedPermutations = AllPermutations();
  }
  if (!FoldedPermutations) return false;
  const int way = TurnWay(deCodeMode);
  if (TurnStamp[way] == Reels[0].Stamp() && TurnMode[way] == ModeIndex) return true;
  const ReflectorRowEntries& row = (way == 1 ? ReflectorTableEncipher : ReflectorTableDecipher)[ModeIndex];
  // Per stack contact leaving reel 1: the stack contact the reflector sends the signal back
  // into reel 1 by, kLoop + the stack contact a loop-back wire sends it into reel 10 by,
  // or kBroken.
  std::array<std::uint8_t, kContacts> reflected{};
  for (int s = 0; s < kContacts; ++s) {
    const int y = ToPlate(s);
    const int c = row[kLoopBackHalf + y] - 1;
    reflected[s] = kBroken;
    if (row[y] != 0) {
      reflected[s] = static_cast<std::uint8_t>(ToStack(row[y] - 1));
    } else if (c >= 0) {
      reflected[s] = static_cast<std::uint8_t>(kLoop + ToStack(EntryContactTable[c] - 1));
    }
  }
  for (int p = 0; p < kContacts; ++p) {
    const std::uint8_t* reel1 = Reels[0].RowAt(p);
    TurnRow& turn = Turn[way][p];
    turn.fill(kBroken);
    for (int s = 0; s < kContacts; ++s) {
      const std::uint8_t end = reflected[reel1[s]];
      turn[s] = end < kLoop ? reel1[TCipherReel::kRowBack + end] : end;
    }
  }
  TurnStamp[way] = Reels[0].Stamp();
  TurnMode[way] = ModeIndex;
  return true;
}

// 21 dependent byte look-ups when no loop-back wire is taken: the key's stack contact,
// reels 10 to 2, reel 1 with the reflector, reels 2 to 10, the key it comes back on.
template <class Position>
int TCipherMachine::FoldedCode(int key, int deCodeMode, Position&& position) const {
  unsigned s = kKeyStack[ModeIndex][key];
  if (s == kNone) return -1;
  std::array<const std::uint8_t*, kReelCount> row{};  // reel n at n - 1, at its position
  for (int n = 0; n < kReelCount; ++n) row[n] = Reels[n].RowAt(position(n));
  const TurnRow& turn = Turn[deCodeMode == kEncipher][position(0)];
  const ByteRow& exit = kExit[ModeIndex];
  unsigned t = 0;
  for (int pass = 1;; ++pass) {
    for (int n = kReelCount - 1; n >= 1; --n) s = row[n][s];
    t = turn[s];
    if (t < kLoop) break;
    if (t == kBroken || pass == kMaxPasses) return -1;
    s = t - kLoop;
  }
  for (int pass = 1;; ++pass) {
    for (int n = 1; n < kReelCount; ++n) t = row[n][TCipherReel::kRowBack + t];
    const unsigned v = exit[t];
    if (v < kLoop) return v == kNoKey ? -1 : static_cast<int>(v);
    if (pass == kMaxPasses) return -1;
    t = row[0][TCipherReel::kRowBack + v - kLoop];
  }
}

namespace {

/// For reel n at n - 1 and each position: the next position in the reel's direction,
/// with the pin the reel senses there in the top bit.
struct Moves {
  static constexpr unsigned kPin = 0x80;
  std::array<std::array<std::uint8_t, 32>, kReelCount> next{};

  explicit Moves(const std::array<TCipherReel, kReelCount>& reels) {
    for (int n = 0; n < kReelCount; ++n) {
      const TCipherReel& reel = reels[n];
      for (int p = 0; p < kContacts; ++p) {
        const std::uint8_t* row = reel.RowAt(p);
        const unsigned pin = row[TCipherReel::kRowSensed] != 0 ? kPin : 0;
        next[n][p] = static_cast<std::uint8_t>(pin | row[TCipherReel::kRowNext]);
      }
    }
  }
};

using Places = std::array<unsigned, kReelCount>;

/// The chain StepChain steps, on the positions alone.
template <int A, int B, int C, int D, int E>
void StepAhead(const Moves& moves, Places& now) {
  auto move = [&](int n) -> unsigned { return moves.next[n - 1][now[n - 1]]; };
  auto stepIf = [&](int n, unsigned to, unsigned step) {
    now[n - 1] += ((to & (Moves::kPin - 1)) - now[n - 1]) & (0u - step);
  };
  const unsigned a = move(A), b = move(B), c = move(C), d = move(D), e = move(E);
  const unsigned stepB = 1u ^ (a >> 7);
  const unsigned stepC = stepB & (1u ^ (b >> 7));
  const unsigned stepD = stepC & (1u ^ (c >> 7));
  const unsigned stepE = stepD & (1u ^ (d >> 7));
  stepIf(A, a, 1);
  stepIf(B, b, stepB);
  stepIf(C, c, stepC);
  stepIf(D, d, stepD);
  stepIf(E, e, stepE);
}

}  // namespace

void TCipherMachine::CodeAhead(std::span<const std::int8_t> keys, int deCodeMode, std::int8_t* results,
                               bool moveReels) {
  std::array<std::array<std::uint8_t, kReelCount>, kRunStretch> at;
  const Moves moves(Reels);
  Places now{};
  for (int n = 0; n < kReelCount; ++n) now[n] = static_cast<unsigned>(Reels[n].GetIndexActCipher());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (int n = 0; n < kReelCount; ++n) at[i][n] = static_cast<std::uint8_t>(now[n]);
    StepAhead<2, 4, 6, 8, 10>(moves, now);
    StepAhead<9, 7, 5, 3, 1>(moves, now);
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int key = keys[i] == kSpaceBar ? kSpaceCodedAs : keys[i];
    results[i] = static_cast<std::int8_t>(FoldedCode(key, deCodeMode, [&at, i](int n) { return at[i][n]; }));
  }
  if (!moveReels) return;
  for (int n = 0; n < kReelCount; ++n) Reels[n].StoreIndexActCipher(static_cast<int>(now[n]));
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
  for (int n = 1; n <= kReelCount; ++n) {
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
    for (int n = kReelCount; n >= 1; --n) pass.stack[kReelCount + 1 - n] = Reel(n).CodeRigthToLeft(pass.stack[kReelCount - n]);
    pass.reflectorPlate = ToPlate(pass.stack[kReelCount]);
    trace.forward.push_back(pass);
    return pass.reflectorPlate;
  };
  auto backward = [this, &trace](int y) {
    StackPass pass;
    pass.reflectorPlate = y;
    pass.stack[0] = ToStack(y);
    for (int n = 1; n <= kReelCount; ++n) pass.stack[n] = Reel(n).CodeLeftToRight(pass.stack[n - 1]);
    pass.entryPlate = ToPlate(pass.stack[kReelCount]);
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
  for (int n = kReelCount; n >= 1; --n) {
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

}  // namespace t406
