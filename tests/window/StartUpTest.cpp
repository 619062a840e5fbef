// Start-up: the application title, the main window's event loop and its exit code.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "Application.h"
#include "MessageBoxes.h"
#include "TForm1.h"

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Boxes.clear();
    t406::SetMessageBoxSink([this](const t406::MessageBoxRequest& box) { Boxes.push_back(box); });
    t406::SetApplicationTitle();
  }
  void cleanup() { t406::SetMessageBoxSink({}); }

  // The title is the application name; no display name is set, so X11 appends nothing.
  // The desktop entry is named, so that Wayland matches the window with its entry.
  void titleIsTheApplicationName() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tolvan T406-8B"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(T406_APP_ID));
    t406::TForm1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tolvan T406-8B        version: 1.0.6"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tolvan T406-8B"));
  }

  void closingTheWindowEndsWithZero() {
    const int code = t406::RunMainWindow([] {
      auto form = std::make_unique<t406::TForm1>();
      QTimer::singleShot(0, form.get(), &QWidget::close);
      return std::unique_ptr<QWidget>(std::move(form));
    });
    QCOMPARE(code, 0);
    QVERIFY(Boxes.empty());
  }

  // A start-up that fails is shown in the error box and reported as a failure.
  void startUpErrorEndsWithOneAfterTheBox() {
    const int code = t406::RunMainWindow(
        []() -> std::unique_ptr<QWidget> { throw std::runtime_error("No memory for the reels."); });
    QCOMPARE(code, 1);
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(Boxes[0].title, QStringLiteral("Tolvan T406-8B"));
    QCOMPARE(Boxes[0].text, QStringLiteral("No memory for the reels."));
  }

 private:
  std::vector<t406::MessageBoxRequest> Boxes;
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
