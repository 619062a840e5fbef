/*
 * Turns key values into characters on a tape held in memory and counts them in groups of five.
 * PrintResult asks ChooseCharacter for a character, appends it and lets CountCharacter tell
 * whether a group has ended. In mixed print the figure shift lasts from one call to the next, so
 * the same value can print differently after a shift key.
 */
#include "Printer.h"

#include <cstdio>
#include <utility>

#include "Modes.h"
#include "PrintTables.h"

namespace t406 {

namespace {

constexpr int kGroupLength = 5;
constexpr int kGroupCounterWrap = 1000;

char Figure(int v) { return static_cast<char>(FigurePrintTable[v]); }

bool IsShiftKey(int v) { return v == kFigureShiftKey || v == kLetterShiftKey; }

}  // namespace

PrintOutcome TPrinter::PrintResult(std::int16_t v, int deCodeMode, int printingMode, int groups5Mode) {
  PrintOutcome outcome;
  if (const std::optional<char> ch = ChooseCharacter(v, deCodeMode, printingMode)) {
    Append(outcome, *ch);
    // CountCharacter stands before the last two tests because it advances the counters:
    // deciphering and ungrouped enciphering count too, though neither gets the space. The space
    // itself is not counted.
    if (deCodeMode != kPlainText && CountCharacter() && groups5Mode == kGroupsOn &&
        deCodeMode == kEncipher) {
      Append(outcome, ' ');
    }
  }
  outcome.letterCount = LetterCount;
  outcome.groupCount = GroupCount;
  return outcome;
}

std::optional<char> TPrinter::ChooseCharacter(std::int16_t v, int deCodeMode, int printingMode) {
  // Anything that is not a key index has no character of its own, like the -1 of a
  // key without a contact, and must never index the print tables.
  if (v < 0 || v >= static_cast<int>(LetterPrintTable.size()) - 1) return '*';
  // Enciphering prints the shift keys like other keys and leaves FigureShift alone; mixed print
  // gives letters here.
  if (deCodeMode == kEncipher) return printingMode == kNumbers ? Figure(v) : LetterPrintTable[v];
  // The space bar is coded as key 29, so deciphering turns it back into a space in each printing
  // mode.
  if (deCodeMode == kDecipher && v == 29) return ' ';
  if (printingMode == kMixed) {
    if (IsShiftKey(v)) {
      FigureShift = v == kFigureShiftKey;
      return std::nullopt;
    }
    return FigureShift ? Figure(v) : LetterPrintTable[v];
  }
  if (printingMode == kNumbers) {
    // Both shift keys are dropped here without changing FigureShift, and a dropped key is not
    // counted.
    if (IsShiftKey(v)) return std::nullopt;
    return Figure(v);
  }
  return LetterPrintTable[v];
}

bool TPrinter::CountCharacter() {
  if (++LetterCount < kGroupLength) return false;
  LetterCount = 0;
  // Counting runs from 0 to 999, and the next full group brings it back to 0.
  if (++GroupCount >= kGroupCounterWrap) GroupCount = 0;
  return true;
}

void TPrinter::Append(PrintOutcome& outcome, char ch) {
  TapeText.push_back(ch);
  // The array has room for two bytes, which is enough because PrintResult starts a fresh outcome
  // and appends at most a character and a space.
  outcome.appended[outcome.appendedCount++] = ch;
}

void TPrinter::ResetCounters() {
  LetterCount = 0;
  GroupCount = 0;
}

void TPrinter::ClearTape() { TapeText.clear(); }

PrinterMark TPrinter::Mark() const { return {TapeText.size(), LetterCount, GroupCount, FigureShift}; }

void TPrinter::ReturnTo(const PrinterMark& mark) {
  if (mark.tapeLength < TapeText.size()) TapeText.resize(mark.tapeLength);
  LetterCount = static_cast<std::int8_t>(mark.letterCount);
  GroupCount = mark.groupCount;
  FigureShift = mark.figureShift;
}

// The exchange leaves TapeText definitely empty, which a plain move would not promise.
std::string TPrinter::TakeTape() { return std::exchange(TapeText, std::string()); }

void TPrinter::RestoreTape(std::string tape) { TapeText = std::move(tape); }

bool TPrinter::GetFigureShift() const { return FigureShift; }
void TPrinter::SetFigureShift(bool value) { FigureShift = value; }
int TPrinter::GetLetterCount() const { return LetterCount; }
int TPrinter::GetGroupCount() const { return GroupCount; }

std::string TPrinter::GroupCountText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", static_cast<int>(GroupCount));
  return text;
}

std::string TPrinter::LetterCountText() const { return std::to_string(LetterCount); }

const std::string& TPrinter::Tape() const { return TapeText; }

}  // namespace t406
