// The seeded monkey run on the real window: random operator actions, every one checked
// against the window's own invariants and against a plain machine and printer that
// replay what the actions did.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "CipherReelView.h"
#include "Expectation.h"
#include "KeyboardPanel.h"
#include "MessageBoxes.h"
#include "MonkeyRun.h"
#include "TCounterLabel.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"
#include "TRadioGroup.h"
#include "TapeView.h"
#include "WindowChecks.h"

using namespace t406;
using namespace t406::monkey;

namespace {

constexpr std::uint64_t kDefaultSeed = 406;
constexpr std::size_t kDefaultActions = 20000;

using Tamper = std::function<void(TForm1TestAccess&)>;

// Qt Test ends any test function after five minutes. A long run asked for with
// T406_MONKEY_ACTIONS gets a limit that grows with it instead (a generous 5 ms per action,
// twice over for the replay of a failing prefix); CTest's own timeout bounds the default run.
constexpr long long kFunctionTimeoutFloorMs = 5 * 60 * 1000;
constexpr long long kTimeoutMsPerAction = 2 * 5;

long long FunctionTimeoutMs(std::size_t actions) {
  const long long scaled = static_cast<long long>(std::min<std::size_t>(actions, 200'000'000)) * kTimeoutMsPerAction;
  return std::clamp(scaled, kFunctionTimeoutFloorMs, static_cast<long long>(std::numeric_limits<int>::max()));
}

}  // namespace

Q_DECLARE_METATYPE(Tamper)

class MonkeyTest : public QObject {
  Q_OBJECT

 public:
  /// Runs before the application and Qt Test's watchdog exist.
  static void initMain() {
    if (qEnvironmentVariableIsSet("T406_MONKEY_ACTIONS") && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
      const long long limit = FunctionTimeoutMs(MonkeyActionCount(kDefaultActions));
      qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
    }
  }

 private slots:
  void init() {
    FPrevious = SetMessageBoxSink([](const MessageBoxRequest&) {});
    Form = std::make_unique<TForm1>();
  }
  void cleanup() {
    Form.reset();
    SetMessageBoxSink(FPrevious);
  }

  /// The checks hold on a fresh window and find each kind of damage done behind the
  /// operator's back, so a clean run means something.
  void checksFindDamage_data() {
    QTest::addColumn<Tamper>("tamper");
    QTest::newRow("a byte on the tape") << Tamper([](TForm1TestAccess& f) { f.Printer.PrintResult(3, kPlainText, 0, 1); });
    // The tape as the operator reads it, with the printer's bytes untouched.
    QTest::newRow("the tape's text") << Tamper([](TForm1TestAccess& f) { f.Memo1->AppendBytes("X"); });
    QTest::newRow("a counter text") << Tamper([](TForm1TestAccess& f) { f.lblCount->setText(QStringLiteral("001")); });
    QTest::newRow("a reel turned") << Tamper([](TForm1TestAccess& f) { f.Machine.Reel(4).SetIndexActCipher(5); });
    QTest::newRow("a letter window") << Tamper(
        [](TForm1TestAccess& f) { f.CipherReelViews[6]->CipherViews()[2]->setText(QStringLiteral("Ж")); });
    QTest::newRow("a reel face") << Tamper([](TForm1TestAccess& f) { f.CipherReelViews[0]->LabelOnMouseUp(Qt::RightButton); });
    QTest::newRow("a dead cap") << Tamper([](TForm1TestAccess& f) { f.KeyboardPanel->CapByTag(12)->SetEnablePress(false); });
    QTest::newRow("a cap left down") << Tamper([](TForm1TestAccess& f) { f.KeyboardPanel->CapByTag(12)->setDown(true); });
    QTest::newRow("a selector") << Tamper([](TForm1TestAccess& f) { f.rgPrintingMode->SetItemIndex(2); });
    QTest::newRow("a reel setting") << Tamper([](TForm1TestAccess& f) { f.Machine.Reel(9).SetOuterRimShift(3); });
  }
  void checksFindDamage() {
    QFETCH(Tamper, tamper);
    const Expectation expected;
    TForm1TestAccess parts(*Form);
    QVERIFY2(!CheckAfterAction(parts, expected), "a fresh window fails the checks");
    tamper(parts);
    QVERIFY(CheckAfterAction(parts, expected).has_value());
  }

  /// A seed gives the same actions every time, so a failing prefix can be replayed.
  void sameSeedSameActions() {
    const MonkeyResult first = RunMonkey(7, 300);
    const MonkeyResult second = RunMonkey(7, 300);
    QCOMPARE(second.log, first.log);
    QVERIFY(RunMonkey(8, 300).log != first.log);
  }

  /// Runs that once found a fault, replayed by their seed and failing prefix.
  void regressions_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    // PC key Q holds sbtn_2 down; the link's "2" clicks it directly; Q's release must
    // still strike, and the cap stays down until then.
    QTest::newRow("link click on sbtn_2 held by its key") << quint64(16) << 135;
  }
  void regressions() {
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    const MonkeyResult result = RunMonkey(seed, static_cast<std::size_t>(actions));
    QVERIFY2(!result.failedAt, DescribeFailure(result).c_str());
  }

  /// The long run: T406_MONKEY_SEED and T406_MONKEY_ACTIONS choose it, else a fixed
  /// seed. A failure names the seed and the shortest failing prefix, replayed once
  /// from a fresh window to show that it fails by itself.
  void seededRun() {
    const MonkeyResult result = RunMonkey(MonkeySeed(kDefaultSeed), MonkeyActionCount(kDefaultActions));
    if (!result.failedAt) return;
    const MonkeyResult replay = RunMonkey(result.seed, *result.failedAt);
    const std::string report =
        DescribeFailure(result) + (replay.failedAt == result.failedAt
                                       ? "the prefix fails alone in the same way: " + replay.finding
                                       : std::string("the prefix alone does not fail"));
    QFAIL(report.c_str());
  }

 private:
  std::unique_ptr<TForm1> Form;
  MessageBoxSink FPrevious;
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
