#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "Application.h"
#include "TForm1.h"
#include "VersionRecord.h"

namespace {

/// For start-up measurements (T406_QUIT_WHEN_SHOWN=1): quits once a window has painted
/// its first frame, children included.
class QuitWhenShown : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  t406::SetApplicationTitle();
  QuitWhenShown quitWhenShown;
  if (qEnvironmentVariableIsSet("T406_QUIT_WHEN_SHOWN")) application.installEventFilter(&quitWhenShown);
  return t406::RunMainWindow([] { return std::make_unique<t406::TForm1>(t406::ProgramVersionRecord()); });
}
