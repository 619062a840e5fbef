/*
 * Turns option words into the numbers the modes and the reel series use, and turns modes back into
 * words. A word's place in its table is its value, so reordering a table changes what the words
 * mean. Setting a mode or naming a series goes through one lookup, which throws a setting fault
 * for an unknown word. Reading a mode indexes the table with the stored number.
 */
#include "ModeWords.h"

#include <span>

#include "Errors.h"
#include "SettingWords.h"

namespace t406::python {

namespace {

/// The item index the word names among the option's words.
int IndexOfWord(std::string_view option, std::span<const std::string_view> words, std::string_view word) {
  const int index = WordIndex(words, word);
  if (index >= 0) return index;
  std::string known;
  for (const std::string_view& each : words) known.append(known.empty() ? "" : ", ").append(each);
  throw Fault(FaultKind::Setting, std::string(option) + " '" + std::string(word) + "' is none of " + known);
}

void Apply(std::string_view option, std::span<const std::string_view> words, const std::optional<std::string>& word,
           int& index) {
  if (word) index = IndexOfWord(option, words, *word);
}

}  // namespace

// The modes come in by value, so when a later word throws, the caller's modes stay as they were.
TMachineModes ApplyModeWords(TMachineModes modes, const ModeWords& words) {
  Apply("mode", kModeWords, words.mode, modes.deCodeMode);
  Apply("chars", kCharsWords, words.chars, modes.mode30_10);
  Apply("special", kSpecialWords, words.special, modes.specialMode);
  Apply("print", kPrintWords, words.print, modes.printingMode);
  Apply("groups", kGroupsWords, words.groups, modes.groups5Mode);
  return modes;
}

std::string ModeWord(const TMachineModes& modes, std::string_view option) {
  if (option == "mode") return std::string(kModeWords[modes.deCodeMode]);
  if (option == "chars") return std::string(kCharsWords[modes.mode30_10]);
  if (option == "special") return std::string(kSpecialWords[modes.specialMode]);
  if (option == "print") return std::string(kPrintWords[modes.printingMode]);
  // Any other option name ends here, so a new option needs its own line above.
  return std::string(kGroupsWords[modes.groups5Mode]);
}

TReelSeries SeriesNamed(std::string_view word) { return SeriesOfWord(IndexOfWord("series", kSeriesWords, word)); }

}  // namespace t406::python
