#include "Application.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include "ErrorGuard.h"
#include "MessageBoxes.h"
#include "ScreenFit.h"
#include "WindowIcon.h"

namespace t406 {

void SetApplicationTitle() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  // On Wayland the compositor finds the desktop entry, and with it the menu icon, by this.
  QGuiApplication::setDesktopFileName(QStringLiteral(T406_APP_ID));
  QApplication::setWindowIcon(WindowIcon());
}

int RunMainWindow(const std::function<std::unique_ptr<QWidget>()>& createWindow) {
  int exitCode = 1;
  RunGuarded(nullptr, [&] {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    const std::unique_ptr<QWidget> window = FitToScreen(createWindow(), screen ? screen : QGuiApplication::primaryScreen());
    window->show();
    exitCode = QApplication::exec() == 0 ? 0 : 1;
  });
  return exitCode;
}

}  // namespace t406
