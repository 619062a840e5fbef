// The operator's acts on the tape's messages: a text typed from the clipboard (with the
// boxes about characters that cannot strike), undo by Backspace or the menu, Clear Tape,
// and a rotor phase reset taken back.
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "ContextMenus.h"
#include "MachineFacts.h"
#include "MonkeyActions.h"
#include "PrintTables.h"
#include "TForm1.h"

namespace t406::monkey {
namespace {

// The light-cyan caps by the digit they carry, as the keyboard shows them.
constexpr std::array<int, 10> kDigitCaps{20, 23, 18, 3, 12, 0, 17, 15, 1, 14};

// Characters that name no cap.
constexpr std::array kNoCap{u',', u'!', u'?', u'#', u'\t'};

/// One way to type the cap: its large legend in either case, its Cyrillic letter in
/// either case, or with numeral digits the digit it carries.
QString Spelling(int tag, bool numeralDigits, MonkeyRandom& random) {
  if (tag == 30) return QStringLiteral(" ");
  const QChar legend = QLatin1Char(LetterPrintTable[static_cast<std::size_t>(tag)]);
  const auto digit = std::find(kDigitCaps.begin(), kDigitCaps.end(), tag);
  const int way = random.Below(3);
  if (numeralDigits && digit != kDigitCaps.end() && way == 0) return QString::number(digit - kDigitCaps.begin());
  // With numeral digits a digit legend names a light-cyan cap instead.
  if (way == 1 && !(numeralDigits && legend.isDigit())) return random.Chance(50) ? QString(legend) : QString(legend.toLower());
  const QString cyrillic = ReelLetter(tag);
  return random.Chance(50) ? cyrillic : cyrillic.toLower();
}

}  // namespace

bool MonkeyActions::TriggerTapeMenu(const char* name) {
  std::unique_ptr<QMenu> menu(FForm.ContextMenus().Build(TMenuPlace::Tape, &FForm));
  QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
  if (action == nullptr) {
    FFinding = std::string("the tape's menu has no ") + name;
    return false;
  }
  if (!action->isEnabled()) return false;
  action->trigger();
  // The entry acts once the menu has closed, from the event loop.
  QCoreApplication::processEvents();
  return true;
}

bool MonkeyActions::Answer(const MessageBoxRequest& box) {
  if (FAnswers.empty()) {
    FFinding = "an unexpected question: " + box.text.toStdString();
    return false;
  }
  const bool answer = FAnswers.front();
  FAnswers.pop_front();
  return answer;
}

// A short text of caps spelled every way, line breaks, characters that name no cap and,
// in "Decipher", blanks: the keys it strikes are the live caps, once the boxes are
// answered with Skip All.
bool MonkeyActions::TypeClipboard() {
  const int deCode = FExpected.Model().Item(Selector::DeCodeMode);
  const bool numeralDigits = FExpected.Model().Item(Selector::Mode30_10) == k10Numerals && deCode != kPlainText;
  QString text;
  std::vector<int> keys;
  int noCap = 0;
  int dead = 0;
  const int length = 1 + FRandom.Below(24);
  for (int i = 0; i < length; ++i) {
    const int kind = FRandom.Below(100);
    if (kind < 6) {
      text += QStringLiteral("\n");
    } else if (kind < 10 && deCode == kDecipher) {
      text += FRandom.Chance(50) ? QStringLiteral(" ") : QStringLiteral("\t");
    } else if (kind < 14) {
      const char16_t ch = FRandom.Pick(kNoCap);
      // In "Decipher" a tab is a blank, and blanks are left out.
      if (ch == u'\t' && deCode == kDecipher) continue;
      text += QChar(ch);
      ++noCap;
    } else {
      const int tag = FRandom.Below(31);
      if (tag == 30 && deCode == kDecipher) continue;
      text += Spelling(tag, numeralDigits, FRandom);
      if (FExpected.CapLive(tag)) {
        keys.push_back(tag);
      } else {
        ++dead;
      }
    }
  }
  if (text.isEmpty()) return false;
  FAnswers.clear();
  bool goOn = true;
  if (noCap > 0) FAnswers.push_back(goOn = FRandom.Chance(75));
  if (goOn && dead > 0) FAnswers.push_back(goOn = FRandom.Chance(75));
  QGuiApplication::clipboard()->setText(text);
  if (!TriggerTapeMenu("actionTypeClipboard")) {
    FFinding = "Type Clipboard is disabled with text on the clipboard";
    return true;
  }
  if (!FAnswers.empty()) FFinding = "the window asked " + std::to_string(FAnswers.size()) + " questions too few";
  if (goOn) {
    FExpected.BeginText();
    for (const int key : keys) FExpected.Record(ReplayEvent::Stroke(key));
    FExpected.EndText();
  }
  Note("Type Clipboard \"" + QString(text).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t")).toStdString() +
       "\" (" + std::to_string(noCap) + " naming no cap, " + std::to_string(dead) + " dead" + (goOn ? "" : ", cancelled") + ")");
  return true;
}

bool MonkeyActions::Undo() {
  if (FRandom.Chance(50)) {
    FHands.Tap(Qt::Key_Backspace);
    FExpected.Undo();
    Note("Backspace");
    return true;
  }
  const bool done = TriggerTapeMenu("actionUndo");
  if (done != (FExpected.UndoSteps() > 0)) {
    FFinding = std::string("Undo is ") + (done ? "enabled" : "disabled") + " with " +
               std::to_string(FExpected.UndoSteps()) + " steps to undo";
  }
  FExpected.Undo();
  Note(done ? "Undo from the tape's menu" : "Undo from the tape's menu, disabled");
  return true;
}

bool MonkeyActions::ClearTape() {
  const bool done = TriggerTapeMenu("actionClearTape");
  if (done == FExpected.Model().Snapshot().tape.empty()) {
    FFinding = std::string("Clear Tape is ") + (done ? "enabled on an empty tape" : "disabled on a tape");
  }
  if (done) FExpected.Record(ReplayEvent::ClearTape());
  Note(done ? "Clear Tape" : "Clear Tape, disabled");
  return true;
}

bool MonkeyActions::ResetAndUndo() {
  FHands.Click(FParts.btnInit10A, Qt::LeftButton, FParts.btnInit10A->rect().center());
  FExpected.Record(ReplayEvent::RotorPhase());
  FHands.Tap(Qt::Key_Backspace);
  FExpected.Undo();
  Note("\"Rotor Phase AAAAA AAAAA\" clicked, then Backspace");
  return true;
}

}  // namespace t406::monkey
