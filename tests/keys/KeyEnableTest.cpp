// Which caps are live in which modes, and what a change of the modes does to a cap.
#include <QtTest>

#include "KeyEnableTable.h"
#include "KeyboardPanel.h"
#include "Modes.h"

using namespace t406;

namespace {

// The ten light-cyan caps: the only live keys when coding in "10 numerals".
const QStringList kNumeralCaps{"sbtn_F", "sbtn_A", "sbtn_U", "sbtn_Z", "sbtn_G",
                               "sbtn_H", "sbtn_N", "sbtn_E", "sbtn_Q", "sbtn_I"};

QStringList DeadCaps(const TKeyboardPanel& panel) {
  QStringList dead;
  for (const TMySpeedButton* cap : panel.Caps()) {
    if (!cap->GetEnablePress()) dead << cap->objectName();
  }
  dead.sort();
  return dead;
}

QStringList AllCapsBut(const QStringList& live) {
  QStringList dead;
  for (const TKeyCap& cap : KeyCaps()) {
    const QString name = QString::fromLatin1(cap.name.data(), static_cast<qsizetype>(cap.name.size()));
    if (!live.contains(name)) dead << name;
  }
  return dead;
}

}  // namespace

class TestKeyEnable : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    page = std::make_unique<QWidget>();
    page->resize(785, 689);
    panel = new TKeyboardPanel(page.get());
  }
  void cleanup() { page.reset(); }

  void enableRowByMode_data() {
    QTest::addColumn<int>("deCodeMode");
    QTest::addColumn<int>("mode30_10");
    QTest::addColumn<int>("row");
    QTest::newRow("Plain text, 30 letters") << int(kPlainText) << int(k30Letters) << 0;
    QTest::newRow("Plain text, 10 numerals") << int(kPlainText) << int(k10Numerals) << 0;
    QTest::newRow("Encipher, 30 letters") << int(kEncipher) << int(k30Letters) << 1;
    QTest::newRow("Decipher, 30 letters") << int(kDecipher) << int(k30Letters) << 2;
    QTest::newRow("Encipher, 10 numerals") << int(kEncipher) << int(k10Numerals) << 3;
    QTest::newRow("Decipher, 10 numerals") << int(kDecipher) << int(k10Numerals) << 3;
  }
  void enableRowByMode() {
    QFETCH(int, deCodeMode);
    QFETCH(int, mode30_10);
    QFETCH(int, row);
    QCOMPARE(KeyEnableRowFor(deCodeMode, mode30_10), row);
  }

  // Modes by keys: every one of the 31 caps is checked in every row.
  void deadCapsByMode_data() {
    QTest::addColumn<int>("deCodeMode");
    QTest::addColumn<int>("mode30_10");
    QTest::addColumn<QStringList>("dead");
    QTest::newRow("Plain text, 30 letters") << int(kPlainText) << int(k30Letters) << QStringList{};
    QTest::newRow("Plain text, 10 numerals") << int(kPlainText) << int(k10Numerals) << QStringList{};
    QTest::newRow("Encipher, 30 letters") << int(kEncipher) << int(k30Letters) << QStringList{"sbtn_2"};
    QTest::newRow("Decipher, 30 letters") << int(kDecipher) << int(k30Letters) << QStringList{"sbtn_space"};
    QTest::newRow("Encipher, 10 numerals") << int(kEncipher) << int(k10Numerals) << AllCapsBut(kNumeralCaps);
    QTest::newRow("Decipher, 10 numerals") << int(kDecipher) << int(k10Numerals) << AllCapsBut(kNumeralCaps);
  }
  void deadCapsByMode() {
    QFETCH(int, deCodeMode);
    QFETCH(int, mode30_10);
    QFETCH(QStringList, dead);
    dead.sort();
    panel->ApplyKeyEnableRow(3);  // start from another row, so every cap is written
    panel->UpdateKeyEnabling(deCodeMode, mode30_10);
    QCOMPARE(DeadCaps(*panel), dead);
  }

  void layoutStoresOnlySbtn2Dead() { QCOMPARE(DeadCaps(*panel), QStringList{"sbtn_2"}); }

  void rowOutOfRangeChangesNothing_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("-1") << -1;
    QTest::newRow("4") << 4;
  }
  void rowOutOfRangeChangesNothing() {
    QFETCH(int, row);
    panel->ApplyKeyEnableRow(2);
    panel->ApplyKeyEnableRow(row);
    QCOMPARE(DeadCaps(*panel), QStringList{"sbtn_space"});
  }

  // A cap held down by the mouse stays down when its key becomes dead, and the release
  // over it clicks, as for any button held by the mouse.
  void mouseHeldCapKeepsItsRelease() {
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    TMySpeedButton* cap = panel->CapByName("sbtn_2");
    panel->ApplyKeyEnableRow(0);
    QSignalSpy clicks(panel, &TKeyboardPanel::CapClicked);
    QTest::mousePress(cap, Qt::LeftButton, {}, cap->rect().center());
    QVERIFY(cap->isDown());
    panel->ApplyKeyEnableRow(1);
    QVERIFY(cap->isDown());
    QTest::mouseRelease(cap, Qt::LeftButton, {}, cap->rect().center());
    QVERIFY(!cap->isDown());
    QCOMPARE(clicks.count(), 1);
  }

 private:
  std::unique_ptr<QWidget> page;
  TKeyboardPanel* panel = nullptr;
};

QTEST_MAIN(TestKeyEnable)
#include "KeyEnableTest.moc"
