#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace t406 {

/// What one PrintResult did: the bytes it appended to the tape (none, one character, or
/// a character and the group space) and the counters afterwards.
struct PrintOutcome {
  char appended[2] = {0, 0};
  int appendedCount = 0;
  int letterCount = 0;
  int groupCount = 0;
  std::string_view Appended() const { return {appended, static_cast<std::size_t>(appendedCount)}; }
};

/// What undo gives back of the printer: the counters, the figure shift and how long the
/// tape was.
struct PrinterMark {
  std::size_t tapeLength = 0;
  int letterCount = 0;
  int groupCount = 0;
  bool figureShift = false;
  bool operator==(const PrinterMark&) const = default;
};

/// The printer: figure shift, the two counters and the tape as code-page-1250 bytes.
class TPrinter {
 public:
  /// Prints value v (-1..30) in the given modes (selector item indices).
  PrintOutcome PrintResult(std::int16_t v, int deCodeMode, int printingMode, int groups5Mode);
  /// LetterCount := 0, GroupCount := 0; the tape and FigureShift stay.
  void ResetCounters();
  /// Empties the tape (the rotor phase reset).
  void ClearTape();

  /// The state that undo brings back later.
  PrinterMark Mark() const;
  /// Back to a mark of this tape: the tape is cut to the mark's length (never
  /// lengthened), and the counters and figure shift are the mark's.
  void ReturnTo(const PrinterMark& mark);
  /// Empties the tape and hands its bytes over, so that undo can put them back.
  std::string TakeTape();
  /// The tape becomes these bytes again (undoing an emptying).
  void RestoreTape(std::string tape);

  bool GetFigureShift() const;
  void SetFigureShift(bool value);  ///< start-up clears it
  int GetLetterCount() const;
  int GetGroupCount() const;
  /// The group counter as "%03d" and the letter counter as "%d".
  std::string GroupCountText() const;
  std::string LetterCountText() const;
  /// The whole tape, code-page-1250 bytes.
  const std::string& Tape() const;

 private:
  /// The byte value v prints as, or none when a shift key is consumed.
  std::optional<char> ChooseCharacter(std::int16_t v, int deCodeMode, int printingMode);
  /// Counts one printed character; true when it completed a group.
  bool CountCharacter();
  void Append(PrintOutcome& outcome, char ch);

  std::string TapeText;
  bool FigureShift = false;
  std::int8_t LetterCount = 0;
  std::int32_t GroupCount = 0;
};

}  // namespace t406
