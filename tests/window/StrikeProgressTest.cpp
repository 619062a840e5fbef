// The real progress dialog of a long typed text: it shows after a quarter of a second,
// and its Cancel, pressed by the operator, stops the typing at the next step.
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "StrikeProgress.h"

class StrikeProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelStopsTheTyping_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
  }
  void cancelStopsTheTyping() {
    QFETCH(bool, byKey);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    t406::TStrikeProgress progress(&window, 1000);
    QVERIFY(progress.Step(1));
    QVERIFY(window.findChild<QProgressDialog*>() == nullptr);
    // Past the quarter second after which the dialog shows (a wait, not a measure).
    QTest::qWait(300);
    QVERIFY(progress.Step(2));
    auto* dialog = window.findChild<QProgressDialog*>();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QVERIFY(progress.Step(3));
    if (byKey) {
      QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
      auto* cancel = dialog->findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      QTest::mouseClick(cancel, Qt::LeftButton);
    }
    QVERIFY(!progress.Step(4));
  }
};

QTEST_MAIN(StrikeProgressTest)
#include "StrikeProgressTest.moc"
