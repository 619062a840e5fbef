/*
 * Drives a fresh window with seeded random actions and stops at the first one after which a check
 * fails. RunMonkey checks the untouched window, then for each action logs its note, lets queued
 * events arrive and calls CheckAfter. WindowUnderTest replaces process-wide hooks for Qt's
 * messages and for message boxes while it lives, so two must not overlap. DescribeFailure turns
 * the result into a report whose seed and count can be fed back through the environment.
 */
#include "MonkeyRun.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "Application.h"
#include "Expectation.h"
#include "MessageBoxes.h"
#include "MonkeyActions.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"
#include "WindowChecks.h"

namespace t406::monkey {
namespace {

std::optional<unsigned long long> FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  // Base 0 takes the base from the prefix: "0x10" is 16 and "010" is 8.
  const unsigned long long value = std::strtoull(text, &end, 0);
  // Text left over, as in "12a", makes the whole value count as unset, so the caller's fallback
  // applies.
  if (*end != '\0') return std::nullopt;
  return value;
}

// The offscreen platform cannot raise a settings list or grab the keyboard for it, and
// says so each time one opens; the run opens thousands.
QtMessageHandler gPreviousHandler = nullptr;

void QuietOffscreenPopups(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support raise()") ||
      message == QLatin1String("This plugin does not support grabbing the keyboard")) {
    return;
  }
  gPreviousHandler(type, context, message);
}

/// A window shown offscreen and active, with every message box captured.
class WindowUnderTest {
 public:
  WindowUnderTest() {
    gPreviousHandler = qInstallMessageHandler(QuietOffscreenPopups);
    SetApplicationTitle();
    // The sink goes in before the form is built, so that a box opened during construction is
    // captured too.
    FPrevious = SetMessageBoxSink([this](const MessageBoxRequest& box) { Boxes.push_back(box); });
    Form = std::make_unique<TForm1>();
    Form->show();
    QApplication::setActiveWindow(Form.get());
    (void)QTest::qWaitForWindowActive(Form.get());
  }
  ~WindowUnderTest() {
    // The form goes first, while both hooks still stand; boxes or messages from its destruction
    // would otherwise reach the previous ones.
    Form.reset();
    SetMessageBoxSink(FPrevious);
    qInstallMessageHandler(gPreviousHandler);
  }
  WindowUnderTest(const WindowUnderTest&) = delete;
  WindowUnderTest& operator=(const WindowUnderTest&) = delete;

  std::unique_ptr<TForm1> Form;
  std::vector<MessageBoxRequest> Boxes;

 private:
  MessageBoxSink FPrevious;
};

Finding CheckAfter(const WindowUnderTest& window, const TForm1TestAccess& parts, MonkeyActions& actions,
                   const Expectation& expected) {
  // The action's own finding comes first, as it names the cause more closely than the general
  // comparison at the end.
  if (Finding f = actions.TakeFinding()) return f;
  if (!window.Boxes.empty()) return "a message box: " + window.Boxes.front().text.toStdString();
  if (QApplication::activePopupWidget() != nullptr) return std::string("a popup stayed open");
  return CheckAfterAction(parts, expected);
}

}  // namespace

MonkeyResult RunMonkey(std::uint64_t seed, std::size_t count) {
  MonkeyResult result;
  result.seed = seed;
  WindowUnderTest window;
  Expectation expected;
  MonkeyRandom random(seed);
  // Holds references to the form, the expectation and the random source, so it is declared after
  // them and destroyed before them.
  MonkeyActions actions(*window.Form, expected, random);
  const TForm1TestAccess parts(*window.Form);
  if (Finding f = CheckAfterAction(parts, expected)) {
    // 0 marks a failure before any action; actions are numbered from 1.
    result.failedAt = 0;
    result.finding = "at start: " + *f;
    return result;
  }
  for (std::size_t i = 1; i <= count; ++i) {
    result.log.push_back(actions.Act());
    result.performed = i;
    // Only the oldest line is dropped; performed keeps the true count, from which DescribeFailure
    // numbers the lines.
    if (result.log.size() > MonkeyResult::kLogLines) result.log.pop_front();
    // The event loop runs between two actions of an operator: queued window events
    // (focus moves when a list closes, repaints) arrive before the next action.
    QApplication::processEvents();
    if (Finding f = CheckAfter(window, parts, actions, expected)) {
      result.failedAt = i;
      result.finding = *f;
      break;
    }
  }
  return result;
}

std::uint64_t MonkeySeed(std::uint64_t fallback) { return FromEnvironment("T406_MONKEY_SEED").value_or(fallback); }

std::size_t MonkeyActionCount(std::size_t fallback) {
  return static_cast<std::size_t>(FromEnvironment("T406_MONKEY_ACTIONS").value_or(fallback));
}

std::string DescribeFailure(const MonkeyResult& result, std::size_t tail) {
  std::ostringstream text;
  const std::size_t failed = result.failedAt.value_or(0);
  text << "monkey run with seed " << result.seed << " failed after action " << failed << ": " << result.finding
       << "\nshortest failing prefix: the first " << failed
       << " actions; replay with\n  T406_MONKEY_SEED=" << result.seed << " T406_MONKEY_ACTIONS=" << failed
       << " ctest -R monkey_run_test --output-on-failure\n"
       << "its last actions:\n";
  // The log ends with the failing action, number `performed`.
  const std::size_t shown = std::min(tail, result.log.size());
  // With 1500 actions performed, 1000 lines kept and a tail of 25, i starts at 975 and the first
  // line is numbered 1500 - (999 - 975) = 1476. An empty log skips the loop.
  for (std::size_t i = result.log.size() - shown; i < result.log.size(); ++i) {
    text << "  " << result.performed - (result.log.size() - 1 - i) << ": " << result.log[i] << '\n';
  }
  return text.str();
}

}  // namespace t406::monkey
